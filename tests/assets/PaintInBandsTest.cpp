// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

// Painting a band of a picture at a time: a band holds only its rows and
// paints them as the whole picture would, and the finished rows come out
// the same as the whole picture's.

#include <gtest/gtest.h>

#include <vector>

#include "assets/paint/Finish.h"
#include "assets/paint/InBands.h"
#include "assets/paint/Noise.h"

namespace {

using paint::Color;
using paint::Image;

// A sink that asks for bands of a given height and counts them.
class Bands final : public paint::RowSink {
public:
    explicit Bands(int rows) : rows_(rows) {}
    void begin(int w, int h) override { whole.begin(w, h); }
    void rows(std::span<const ui::Rgb> p) override {
        ++count;
        whole.rows(p);
    }
    int bandRows(int) const override { return rows_; }
    paint::BitmapRows whole;
    int count = 0;

private:
    int rows_;
};

// Some picture with light above 1, darks and colour, and shapes stamped
// over band edges.
void paintSome(Image& img) {
    for (int y = img.top(); y < img.bottom(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const float v = paint::hash01(x, y, 7);
            img.at(x, y) = Color{v * 1.3f, v * v * 0.02f, 0.5f - 0.4f * v};
        }
    paint::Mask m = paint::Mask::scaled(20, 9, img.exactScale(), 0.7f);
    paint::stamp(img, m, 3, 5, Color{0.2f, 0.9f, 0.1f});
    paint::glow(img, m, 30, 18, Color{0.5f, 0.5f, 0.0f});
    paint::fadeEdges(img, 4.0f);
}

TEST(PaintInBands, ABandHoldsItsRowsOfTheWholePicture) {
    const Image b = Image::band(100, 50, 1.5, 30, 20);
    EXPECT_EQ(b.width(), 150);
    EXPECT_EQ(b.height(), 75);
    EXPECT_EQ(b.top(), 30);
    EXPECT_EQ(b.bottom(), 50);
    EXPECT_FALSE(b.whole());
    EXPECT_TRUE(b.contains(149, 30));
    EXPECT_FALSE(b.contains(0, 29));
    EXPECT_FALSE(b.contains(0, 50));
    EXPECT_EQ(b.values().size(), 150u * 20u);
    EXPECT_EQ(b.scenePoint(3, 40).y, Image::scaled(100, 50, 1.5).scenePoint(3, 40).y);
    // Masks made like a band hold its rows; a band past the picture's end is cut.
    EXPECT_EQ(paint::Mask::like(b).top(), 30);
    EXPECT_EQ(Image::band(100, 50, 1.5, 60, 40).bottom(), 75);
    EXPECT_TRUE(Image::scaled(100, 50, 1.5).whole());
}

TEST(PaintInBands, BandsOfAnyHeightFinishAsTheWholePicture) {
    constexpr int kW = 64, kH = 41;
    constexpr double kS = 1.25;
    Image whole = Image::scaled(kW, kH, kS);
    paintSome(whole);
    paint::Flags open = paint::Flags::like(whole);
    for (int y = 0; y < open.height(); ++y)
        for (int x = 0; x < open.width(); ++x) open.at(x, y) = (x * 7 + y * 3) % 5 == 0;
    const Image copy = whole;
    const ui::Bitmap plain = paint::finish(Image(copy));
    const ui::Bitmap keyed = paint::finishKeyedOpen(Image(copy), paint::Flags(open), 0x010203);
    const ui::Bitmap onBlack = paint::finishOnBlack(Image(copy), 0.3f);

    for (const int rows : {1, 7, 51, 1000}) {
        SCOPED_TRACE(rows);
        Bands a(rows), b(rows), c(rows);
        const auto paintBand = [&](int top, int count, auto&& finishBand) {
            Image band = Image::band(kW, kH, kS, top, count);
            paintSome(band);
            paint::Flags flags = paint::Flags::like(band);
            for (int y = band.top(); y < band.bottom(); ++y)
                for (int x = 0; x < band.width(); ++x) flags.at(x, y) = open.at(x, y);
            finishBand(band, flags);
        };
        paint::paintInBands(plain.width, plain.height, a, [&](int top, int count, std::span<ui::Rgb> out) {
            paintBand(top, count, [&](const Image& band, const paint::Flags&) { paint::finishRows(band, out); });
        });
        paint::paintInBands(plain.width, plain.height, b, [&](int top, int count, std::span<ui::Rgb> out) {
            paintBand(top, count, [&](const Image& band, const paint::Flags& f) {
                paint::finishKeyedOpenRows(band, f, 0x010203, out);
            });
        });
        paint::paintInBands(plain.width, plain.height, c, [&](int top, int count, std::span<ui::Rgb> out) {
            paintBand(top, count, [&](const Image& band, const paint::Flags&) { paint::finishOnBlackRows(band, 0.3f, out); });
        });
        EXPECT_EQ(a.count, (plain.height + rows - 1) / rows);
        EXPECT_EQ(a.whole.take().pixels, plain.pixels);
        EXPECT_EQ(b.whole.take().pixels, keyed.pixels);
        EXPECT_EQ(c.whole.take().pixels, onBlack.pixels);
    }
}

TEST(PaintInBands, RowsMissingOrTooManyAreAnError) {
    paint::BitmapRows rows;
    rows.begin(4, 2);
    const std::vector<ui::Rgb> row(4, 1);
    rows.rows(row);
    paint::BitmapRows early = rows;
    EXPECT_THROW(early.take(), std::length_error);
    rows.rows(row);
    EXPECT_THROW(rows.rows(row), std::length_error);
    EXPECT_EQ(rows.take().pixels.size(), 8u);
}

}  // namespace
