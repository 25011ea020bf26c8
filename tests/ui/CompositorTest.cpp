// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <utility>

#include "Fixture.h"
#include "ui/Canvas.h"
#include "ui/Image.h"
#include "ui/Panel.h"

namespace {

using uitest::solid;
using uitest::Window;
// Reads back the pixels that panels and pictures leave in a window, and counts how many a change
// presents. Most tests build controls under w.form on the 200 by 100 headless window, call
// w.start() and sample points with w.pixel(), which paints before it reads, so a property changed
// later shows in the next sample. The test over every width draws on a Canvas directly and works
// out each expected pixel itself. The last one counts presented pixels and so runs the loop with
// advance(0) after each change.
constexpr ui::Rgb Red = ui::rgb(255, 0, 0);
constexpr ui::Rgb Blue = ui::rgb(0, 0, 255);
constexpr ui::Rgb Green = ui::rgb(0, 255, 0);

// A picture whose bottom-left pixel (the key) is black, with a red centre.
ui::Picture keyedRedCentre() {
    // The red block spans 3 to 6 on both axes, so (1, 1) samples the key colour and (5, 5) the
    // picture proper.
    ui::Bitmap b(10, 10, 0);
    for (int y = 3; y < 7; ++y)
        for (int x = 3; x < 7; ++x) b.at(x, y) = Red;
    return std::make_shared<const ui::Bitmap>(std::move(b));
}

TEST(Compositor, PicturesStackInCreationOrderBeneathChildWindows) {
    Window w;
    w.form.setColor(Green);
    auto& panel = w.form.add<ui::Panel>("panel");  // created first, yet above the pictures
    panel.setBounds(50, 0, 50, 50);
    panel.setColor(Blue);
    auto& lower = w.form.add<ui::Image>("lower");
    lower.setBounds(0, 0, 80, 40);
    lower.setPicture(solid(80, 40, Red));
    auto& upper = w.form.add<ui::Image>("upper");
    upper.setBounds(20, 0, 80, 40);
    upper.setPicture(solid(80, 40, ui::rgb(9, 9, 9)));
    w.start();
    // The probes climb through the layers: lower alone covers x 0 to 19, upper hides it from 20,
    // the panel covers both from 50, and (150, 80) lies outside all three.
    EXPECT_EQ(w.pixel(10, 10), Red);
    EXPECT_EQ(w.pixel(30, 10), ui::rgb(9, 9, 9));
    EXPECT_EQ(w.pixel(60, 10), Blue);
    EXPECT_EQ(w.pixel(150, 80), Green);
}

TEST(Compositor, TransparentPictureLeavesOutItsBottomLeftColour) {
    Window w;
    w.form.setColor(Green);
    auto& i = w.form.add<ui::Image>("i");
    i.setBounds(0, 0, 10, 10);
    i.setPicture(keyedRedCentre());
    w.start();
    EXPECT_EQ(w.pixel(1, 1), 0u) << "opaque: the black corner is drawn";
    i.setTransparent(true);
    EXPECT_EQ(w.pixel(1, 1), Green);
    EXPECT_EQ(w.pixel(5, 5), Red);
}

// A faint picture is laid over what lies beneath, its key colour left out;
// a see-through panel paints nothing of its own but places its children.
TEST(Compositor, FaintPicturesAndSeeThroughPanels) {
    Window w;
    w.form.setColor(Blue);
    auto& panel = w.form.add<ui::Panel>("holder");
    panel.setBounds(100, 0, 50, 50);
    panel.setColor(Green);
    panel.setSeeThrough(true);
    auto& inPanel = panel.add<ui::Image>("inPanel");
    // Child positions count from the panel, so this picture lands at (110, 10) in the window, with
    // its red centre under (115, 15).
    inPanel.setBounds(10, 10, 10, 10);
    inPanel.setPicture(keyedRedCentre());
    inPanel.setTransparent(true);
    auto& faint = w.form.add<ui::Image>("faint");
    faint.setBounds(0, 0, 10, 10);
    faint.setPicture(keyedRedCentre());
    faint.setTransparent(true);
    faint.setOpacity(89);
    w.start();
    EXPECT_FALSE(faint.opaque());
    EXPECT_FALSE(panel.opaque());
    EXPECT_EQ(w.pixel(1, 1), Blue) << "the key is left out";
    // Opacity 89 of 255 leaves 89 of the red and 166 of the blue beneath.
    EXPECT_EQ(w.pixel(5, 5), ui::rgb(255 * 89 / 255, 0, 255 * (255 - 89) / 255));
    EXPECT_EQ(w.pixel(105, 5), Blue) << "the panel shows what lies beneath";
    EXPECT_EQ(w.pixel(115, 15), Red);
    faint.setOpacity(255);
    EXPECT_EQ(w.pixel(5, 5), Red);
    faint.setOpacity(0);
    EXPECT_EQ(w.pixel(5, 5), Blue);
}

TEST(Compositor, ChildrenAreClippedToTheirParent) {
    Window w;
    auto& panel = w.form.add<ui::Panel>("panel");
    panel.setBounds(10, 10, 20, 20);
    panel.setColor(Blue);
    auto& i = panel.add<ui::Image>("i");
    // From (-5, -5) in the panel the picture would reach over window pixels 5 to 104, but the
    // panel lets through only 10 to 29. So (29, 29) is the last pixel inside, and (30, 30) and (9,
    // 9) just miss.
    i.setBounds(-5, -5, 100, 100);
    i.setPicture(solid(100, 100, Red));
    w.start();
    EXPECT_EQ(w.pixel(10, 10), Red);
    EXPECT_EQ(w.pixel(29, 29), Red);
    EXPECT_EQ(w.pixel(30, 30), 0u);
    EXPECT_EQ(w.pixel(9, 9), 0u);
}

TEST(Compositor, StretchAutoSizeAndAlignClient) {
    Window w;
    auto& panel = w.form.add<ui::Panel>("panel");
    panel.setBounds(0, 0, 60, 40);
    auto& filled = panel.add<ui::Image>("filled");
    filled.setAlign(ui::Align::Client);
    EXPECT_EQ(filled.bounds(), (ui::Rect{0, 0, 60, 40}));
    auto& sized = w.form.add<ui::Image>("sized");
    sized.setAutoSize(true);
    sized.setPicture(solid(7, 9, Red));
    EXPECT_EQ(sized.width(), 7);
    EXPECT_EQ(sized.height(), 9);

    ui::Bitmap two(2, 1, Red);
    two.at(1, 0) = Blue;
    auto& stretched = w.form.add<ui::Image>("stretched");
    // Two source pixels over 40 columns give 20 each, so red ends at x 119 and blue starts at 120,
    // with no blend between.
    stretched.setBounds(100, 0, 40, 10);
    stretched.setStretch(true);
    stretched.setPicture(std::make_shared<const ui::Bitmap>(two));
    w.start();
    EXPECT_EQ(w.pixel(119, 5), Red);
    EXPECT_EQ(w.pixel(120, 5), Blue);
    stretched.setStretch(false);  // unscaled at the top-left corner, the rest untouched
    EXPECT_EQ(w.pixel(101, 0), Blue);
    EXPECT_EQ(w.pixel(120, 5), 0u);
}

TEST(Compositor, NegativeSizeDrawsNothing) {
    Window w;
    w.form.setColor(Green);
    auto& i = w.form.add<ui::Image>("i");
    i.setBounds(0, 0, 50, 50);
    i.setPicture(solid(50, 50, Red));
    w.start();
    // The negative size is stored as given, not raised to 0, so painting has to cope with it.
    i.setWidth(-5);
    i.setHeight(-5);
    EXPECT_EQ(w.pixel(0, 0), Green);
    EXPECT_EQ(i.width(), -5);
}

// A keyed picture of any width, cut by the clip anywhere along its rows,
// leaves out exactly its key's pixels (or draws them in the colour said to
// lie beneath, that colour or the key itself) and nothing outside the clip
// changes.
TEST(Compositor, KeyedPicturesLeaveOutTheirKeyAtEveryWidthAndCut) {
    constexpr ui::Rgb Key = ui::rgb(1, 2, 3);
    // A fixed seed gives the same pictures in every run.
    std::uint32_t seed = 99;
    const auto next = [&seed] {
        seed = seed * 1664525u + 1013904223u;
        return seed >> 8;
    };
    for (int w = 1; w <= 40; ++w) {
        ui::Bitmap picture(w, 3);
        // About one pixel in three is the key. The others take a second draw, which may also hit
        // the key; the check reads the finished picture, so that does not matter.
        for (ui::Rgb& p : picture.pixels) p = next() % 3 == 0 ? Key : next() & 0xffffff;
        // The picture starts at x 4. These cuts show it whole, only columns 5 to 7, columns 6 to
        // 22, and from 13 past the canvas's right edge; up to width 9 the last one misses it
        // altogether.
        for (const auto& [cx, cw] : {std::pair{0, 64}, {5, 3}, {6, 17}, {13, 64}}) {
            for (const std::optional<ui::Rgb> beneath : {std::optional<ui::Rgb>{}, {ui::rgb(7, 8, 9)}, {Key}}) {
                ui::Canvas canvas(64, 5);
                // Each pixel's colour tells its place, so one shifted or painted outside the clip
                // stands out.
                for (int y = 0; y < 5; ++y)
                    for (int x = 0; x < 64; ++x) canvas.fill({x, y, 1, 1}, ui::rgb(x, y, 200), canvas.bounds());
                const ui::Rect clip{cx, 0, cw, 5};
                if (beneath)
                    canvas.blitOnto(picture, 4, 1, clip, Key, *beneath);
                else
                    canvas.blit(picture, 4, 1, clip, true, Key);
                for (int y = 0; y < 5; ++y) {
                    for (int x = 0; x < 64; ++x) {
                        ui::Rgb want = ui::rgb(x, y, 200);
                        if (x >= 4 && x < 4 + w && y >= 1 && y < 4 && clip.contains(x, y)) {
                            const ui::Rgb p = picture.at(x - 4, y - 1);
                            if (p != Key) want = p;
                            else if (beneath) want = *beneath;
                        }
                        // In the message, 1 << 24 means no colour was given, as it lies above
                        // every 24-bit colour.
                        ASSERT_EQ(canvas.pixel(x, y), want) << "width " << w << ", clip from " << cx << ", beneath "
                                                            << beneath.value_or(1u << 24) << ", at " << x << ", " << y;
                    }
                }
            }
        }
    }
}

TEST(Compositor, OnlyWhatChangedIsPaintedAgain) {
    Window w;
    auto& i = w.form.add<ui::Image>("i");
    i.setBounds(10, 10, 20, 20);
    i.setPicture(solid(20, 20, Red));
    i.hide();
    w.start();
    const long long before = w.frontEnd.presentedPixels();
    w.advance(1000);
    EXPECT_EQ(w.frontEnd.presentedPixels(), before) << "nothing changed, nothing presented";
    i.setPosition(50, 50);  // hidden: nothing to repaint
    w.advance(0);
    EXPECT_EQ(w.frontEnd.presentedPixels(), before);
    i.show();
    w.advance(0);
    // Only the picture's 400 pixels are presented, not the window's 20000.
    EXPECT_EQ(w.frontEnd.presentedPixels() - before, 20 * 20);
    EXPECT_EQ(w.pixel(55, 55), Red);
    w.form.setColor(0);  // the same colour again
    w.advance(0);
    EXPECT_EQ(w.frontEnd.presentedPixels() - before, 20 * 20);
}

}  // namespace
