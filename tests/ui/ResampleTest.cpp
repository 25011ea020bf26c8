// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

// The filter that makes the 1x pictures larger or smaller for a scaled
// window, with and without a key colour, and the store of those copies.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>

#include "ui/Resample.h"
#include "ui/ScaledPictures.h"

namespace {

ui::Rgb grey(int v) { return ui::rgb(v, v, v); }

// A flat colour stays that colour, an edge enlarged goes over in steps
// between its two sides (no ringing, not a single jump), and shrunk to
// half each pixel is the average of the four it covers.
TEST(Resample, EnlargesSmoothlyAndShrinksByAveraging) {
    ui::Bitmap edge(8, 4, grey(0));
    for (int y = 0; y < 4; ++y)
        for (int x = 4; x < 8; ++x) edge.at(x, y) = grey(200);
    const ui::Bitmap big = ui::resample(edge, 32, 16);
    ASSERT_EQ(big.width, 32);
    ASSERT_EQ(big.height, 16);
    EXPECT_EQ(big.at(0, 0), grey(0));
    EXPECT_EQ(big.at(31, 15), grey(200));
    EXPECT_EQ(big.at(10, 5), grey(0)) << "inside the dark half";
    int steps = 0;
    for (int x = 1; x < 32; ++x) {
        EXPECT_GE(ui::red(big.at(x, 7)), ui::red(big.at(x - 1, 7))) << "no ringing";
        if (big.at(x, 7) != big.at(x - 1, 7)) ++steps;
        EXPECT_EQ(big.at(x, 3), big.at(x, 12)) << "the same down every column";
    }
    EXPECT_GE(steps, 3) << "the edge is not a single jump (not nearest neighbour)";

    ui::Bitmap checks(4, 2);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 4; ++x) checks.at(x, y) = grey((x + y) % 2 ? 200 : 0);
    const ui::Bitmap half = ui::resample(checks, 2, 1);
    EXPECT_EQ(half.at(0, 0), grey(100));
    EXPECT_EQ(half.at(1, 0), grey(100));

    // Any size, larger or smaller and one axis each way, keeps a flat colour.
    const ui::Bitmap flat(13, 7, ui::rgb(12, 140, 251));
    for (auto [w, h] : {std::pair{19, 10}, {7, 3}, {26, 5}, {1, 1}, {60, 2}}) {
        const ui::Bitmap r = ui::resample(flat, w, h);
        ASSERT_EQ(r.pixels.size(), static_cast<std::size_t>(w * h));
        EXPECT_TRUE(std::all_of(r.pixels.begin(), r.pixels.end(), [&](ui::Rgb c) { return c == flat.pixels[0]; }))
            << w << " x " << h;
    }
}

// Drawn transparent, a sprite keeps a crisp outline: a pixel is the key
// where the source pixel under its centre is the key, and otherwise a blend
// of the sprite's own colours only, so no key colour bleeds into its edge
// (no halo) and none is left where the sprite is (no holes).
TEST(Resample, AKeyedPictureHasNeitherAHaloNorHoles) {
    const ui::Rgb key = ui::rgb(255, 0, 255);
    ui::Bitmap sprite(20, 20, key);
    for (int y = 4; y < 16; ++y)
        for (int x = 4; x < 16; ++x) sprite.at(x, y) = (x + y) % 3 ? ui::rgb(200, 40, 30) : ui::rgb(30, 180, 60);
    for (const auto& [w, h] : {std::pair{29, 29}, {38, 38}, {19, 19}, {28, 37}}) {
        SCOPED_TRACE(testing::Message() << w << " x " << h);
        const ui::Bitmap r = ui::resampleKeyed(sprite, w, h, key);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const int sx = std::min(19, (2 * x + 1) * 20 / (2 * w)), sy = std::min(19, (2 * y + 1) * 20 / (2 * h));
                const ui::Rgb c = r.at(x, y);
                EXPECT_EQ(c == key, sprite.at(sx, sy) == key) << x << ", " << y;
                if (c == key) continue;
                // Between the sprite's two colours: no magenta mixed in.
                EXPECT_LE(ui::blue(c), 60) << x << ", " << y;
                EXPECT_GE(ui::red(c), 30);
                EXPECT_LE(ui::red(c), 200);
            }
    }
    // Colours whose blend would be the key itself come out beside it.
    ui::Bitmap tricky(4, 1, grey(100));
    tricky.at(0, 0) = grey(50);
    tricky.at(1, 0) = grey(150);
    tricky.at(2, 0) = grey(50);
    tricky.at(3, 0) = grey(150);
    const ui::Bitmap half = ui::resampleKeyed(tricky, 2, 1, grey(100));
    EXPECT_NE(half.at(0, 0), grey(100)) << "not a hole";
    EXPECT_NEAR(ui::green(half.at(0, 0)), 100, 1);
}

// A large picture is filtered in bands of rows on several threads: every
// band starts its own rows afresh, so the split must not show. Each way of
// splitting (one row a band, uneven bands, more bands than make sense)
// gives the one-thread picture bit for bit, growing and shrinking, with a
// key colour and without, and so does the split a large picture gets by
// itself.
TEST(Resample, APictureSplitIntoBandsIsTheSameAsInOnePiece) {
    const ui::Rgb key = ui::rgb(255, 0, 255);
    ui::Bitmap noisy(61, 37);
    std::uint32_t seed = 12345;
    for (ui::Rgb& c : noisy.pixels) {
        seed = seed * 1664525u + 1013904223u;
        c = (seed >> 28) == 0 ? key : (seed >> 8) & 0xffffffu;
    }
    struct Case {
        int w, h, threads;
    };
    for (const Case& c : {Case{150, 91, 2}, {150, 91, 3}, {150, 91, 4}, {40, 23, 7}, {23, 9, 9}, {97, 20, 5},
                          {61, 70, 3}, {5, 3, 16}}) {
        SCOPED_TRACE(testing::Message() << c.w << " x " << c.h << " on " << c.threads << " threads");
        EXPECT_EQ(ui::resample(noisy, c.w, c.h, c.threads).pixels, ui::resample(noisy, c.w, c.h, 1).pixels);
        EXPECT_EQ(ui::resampleKeyed(noisy, c.w, c.h, key, c.threads).pixels,
                  ui::resampleKeyed(noisy, c.w, c.h, key, 1).pixels);
    }
    // Large enough to be split unasked (a title picture for a large screen).
    EXPECT_EQ(ui::resample(noisy, 1600, 900).pixels, ui::resample(noisy, 1600, 900, 1).pixels);
    EXPECT_EQ(ui::resampleKeyed(noisy, 1200, 1000, key).pixels, ui::resampleKeyed(noisy, 1200, 1000, key, 1).pixels);
}

// The store hands out one resample per picture and size until the scale
// changes or the picture's pixels are dropped; a copy painted at a size
// takes the resample's place; a picture drawn at its own size is itself.
TEST(ScaledPictures, MakesEachCopyOnceAndLetsItGo) {
    ui::ScaledPictures store;
    const ui::Bitmap cell(20, 20, grey(80));
    EXPECT_EQ(&store.at(cell, 20, 20), &cell);
    const ui::Bitmap& first = store.at(cell, 29, 29);
    EXPECT_EQ(first.width, 29);
    EXPECT_EQ(&store.at(cell, 29, 29), &first) << "made once";
    EXPECT_EQ(store.bytes(), 29u * 29u * 4u);

    auto painted = std::make_shared<const ui::Bitmap>(29, 29, grey(90));
    store.offer(cell, painted);
    EXPECT_TRUE(store.painted(cell, 29, 29));
    EXPECT_EQ(&store.at(cell, 29, 29), painted.get());
    EXPECT_EQ(&store.at(cell, 29, 29, true), painted.get()) << "also drawn transparent";

    store.at(cell, 38, 38);
    store.keepOnly(1.40625);  // ceil(20 x 1.40625) = 29
    EXPECT_TRUE(store.painted(cell, 29, 29));
    EXPECT_EQ(store.bytes(), 29u * 29u * 4u) << "the copy for another scale went";

    store.drop(cell);
    EXPECT_FALSE(store.painted(cell, 29, 29));
    EXPECT_EQ(store.bytes(), 0u);
}

// A copy made beforehand on a thread of its own (for the first frame) is
// the one at() hands out, the same as one made there, and only once; the
// picture's own pixels stay until it is done, whatever comes first: the
// copy drawn, the picture dropped, a painted copy offered, the scale
// changed.
TEST(ScaledPictures, ACopyMadeBeforehandIsTheOneDrawn) {
    ui::Bitmap noisy(64, 40);
    for (std::size_t i = 0; i < noisy.pixels.size(); ++i) noisy.pixels[i] = static_cast<ui::Rgb>(i * 2654435761u) & 0xffffffu;
    const ui::Rgb key = noisy.keyColor();
    const ui::Bitmap plain = ui::resample(noisy, 90, 56), keyed = ui::resampleKeyed(noisy, 90, 56, key);

    enum class Then { Drawn, Dropped, Offered, Rescaled };
    for (Then then : {Then::Drawn, Then::Dropped, Then::Offered, Then::Rescaled}) {
        SCOPED_TRACE(static_cast<int>(then));
        ui::Bitmap b = noisy;
        b.source = [&](std::vector<ui::Rgb>& px) { px = noisy.pixels; };
        ui::ScaledPictures store;
        store.prepare(b, 90, 56);
        store.prepare(b, 90, 56, true);
        store.prepare(b, 90, 56);  // already under way
        store.prepare(b, 64, 40);  // its own size: nothing to make
        EXPECT_TRUE(store.holds(b, 90, 56));
        EXPECT_FALSE(store.holds(b, 91, 56));
        switch (then) {
        case Then::Drawn:
            EXPECT_EQ(store.at(b, 90, 56).pixels, plain.pixels);
            EXPECT_EQ(store.at(b, 90, 56, true).pixels, keyed.pixels);
            EXPECT_EQ(store.bytes(), 2u * 90u * 56u * 4u) << "each made once";
            EXPECT_TRUE(b.pixels.empty()) << "its own pixels let go once drawn from its copies";
            break;
        case Then::Dropped:
            store.drop(b);
            b.drop();
            EXPECT_FALSE(store.holds(b, 90, 56));
            EXPECT_EQ(store.bytes(), 0u);
            EXPECT_EQ(store.at(b, 90, 56).pixels, plain.pixels) << "made anew";
            break;
        case Then::Offered: {
            auto painted = std::make_shared<const ui::Bitmap>(90, 56, grey(7));
            store.offer(b, painted);
            EXPECT_EQ(&store.at(b, 90, 56), painted.get());
            EXPECT_EQ(&store.at(b, 90, 56, true), painted.get());
            break;
        }
        case Then::Rescaled:
            store.keepOnly(2.0);
            EXPECT_FALSE(store.holds(b, 90, 56));
            EXPECT_EQ(store.bytes(), 0u);
            break;
        }
    }
}

// A picture that unpacks on demand is unpacked to be resampled and let go
// again: the copy is drawn from then on. Its key colour is kept.
TEST(ScaledPictures, APictureThatUnpacksOnDemandIsNotKeptBesideItsCopy) {
    int unpacked = 0;
    ui::Bitmap big;
    big.width = 40;
    big.height = 30;
    big.source = [&](std::vector<ui::Rgb>& px) {
        ++unpacked;
        px.assign(40 * 30, grey(10));
        px[29 * 40] = grey(3);  // the key
    };
    ui::ScaledPictures store;
    EXPECT_EQ(store.keyColor(big), grey(3));
    big.drop();
    const ui::Bitmap& copy = store.at(big, 56, 42, true);
    EXPECT_EQ(copy.width, 56);
    EXPECT_TRUE(big.pixels.empty()) << "its own pixels let go";
    EXPECT_EQ(store.keyColor(big), grey(3)) << "without unpacking it again";
    EXPECT_EQ(unpacked, 2);
}

// Asking for the key colour of a picture that unpacks on demand does not
// leave its pixels unpacked beside its copy; one unpacked already (being
// drawn at 1x) keeps them.
TEST(ScaledPictures, AKeyColourAloneLeavesNoPixelsUnpacked) {
    int unpacked = 0;
    ui::Bitmap packed, drawn;
    for (ui::Bitmap* b : {&packed, &drawn}) {
        b->width = 40;
        b->height = 30;
        b->source = [&](std::vector<ui::Rgb>& px) {
            ++unpacked;
            px.assign(40 * 30, grey(10));
            px[29 * 40] = grey(3);  // the key
        };
    }
    drawn.ready();
    ui::ScaledPictures store;
    EXPECT_EQ(store.keyColor(packed), grey(3));
    EXPECT_TRUE(packed.pixels.empty()) << "unpacked for its key only";
    EXPECT_EQ(store.keyColor(drawn), grey(3));
    EXPECT_EQ(drawn.pixels.size(), 40u * 30u) << "unpacked before: kept";
    EXPECT_EQ(store.keyColor(packed), grey(3));
    EXPECT_EQ(unpacked, 2) << "each key worked out once";
}

// A painted copy kept packed beside it (a source of its own) outlives a
// drop: it lets go of its pixels and unpacks when next drawn, still the
// painted copy and not a resample of the 1x picture.
TEST(ScaledPictures, ADroppedPaintedCopyThatCanUnpackStaysPainted) {
    ui::ScaledPictures store;
    const ui::Bitmap cell(20, 20, grey(80));
    int unpacked = 0;
    auto packed = std::make_shared<ui::Bitmap>();
    packed->width = packed->height = 29;
    packed->source = [&](std::vector<ui::Rgb>& px) {
        ++unpacked;
        px.assign(29 * 29, grey(90));
    };
    store.offer(cell, packed);
    EXPECT_EQ(store.at(cell, 29, 29).at(3, 3), grey(90));
    EXPECT_EQ(store.bytes(), 29u * 29u * 4u);
    store.drop(cell);
    EXPECT_TRUE(store.painted(cell, 29, 29));
    EXPECT_EQ(store.bytes(), 0u) << "its pixels let go";
    EXPECT_EQ(store.at(cell, 29, 29).at(3, 3), grey(90));
    EXPECT_EQ(unpacked, 2);
}

// A painted copy that can no longer unpack (what it unpacks from went bad
// while it was hidden) gives way to the 1x picture resampled, drawn
// transparent or not as asked; nothing is drawn from the empty copy.
TEST(ScaledPictures, APaintedCopyThatCannotUnpackAgainFallsBackToTheResample) {
    for (const bool keyed : {false, true}) {
        SCOPED_TRACE(keyed);
        ui::ScaledPictures store;
        const ui::Bitmap cell(20, 20, grey(80));
        bool gone = false;
        auto packed = std::make_shared<ui::Bitmap>();
        packed->width = packed->height = 29;
        packed->source = [&](std::vector<ui::Rgb>& px) {
            if (!gone) px.assign(29 * 29, grey(90));
        };
        store.offer(cell, packed);
        EXPECT_EQ(store.at(cell, 29, 29, keyed).at(3, 3), grey(90));
        store.drop(cell);
        gone = true;
        const ui::Bitmap& shown = store.at(cell, 29, 29, keyed);
        EXPECT_NE(&shown, packed.get());
        ASSERT_EQ(shown.pixels.size(), 29u * 29u);
        EXPECT_EQ(shown.at(3, 3), grey(80)) << "the 1x picture resampled";
        EXPECT_FALSE(store.painted(cell, 29, 29));
        EXPECT_EQ(&store.at(cell, 29, 29, keyed), &shown) << "made once";
    }
}

}  // namespace
