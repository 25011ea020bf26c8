// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

// The pictures painted a band of rows at a time come out the same whatever
// the bands' height: a band paints exactly what the whole picture has in
// its rows, its blurs and glows included.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "assets/PictureTable.h"
#include "assets/paint/Blur.h"
#include "assets/paint/BlurredRows.h"
#include "assets/paint/Catalog.h"
#include "assets/paint/Noise.h"
#include "assets/paint/RowSink.h"

namespace {

// Gathers a picture painted in bands of the given height.
class BandsOf final : public paint::RowSink {
public:
    explicit BandsOf(int rows) : rows_(rows) {}
    void begin(int w, int h) override { whole.begin(w, h); }
    void rows(std::span<const ui::Rgb> p) override { whole.rows(p); }
    int bandRows(int) const override { return rows_; }
    paint::BitmapRows whole;

private:
    int rows_;
};

std::vector<ui::Rgb> paintedInBandsOf(assets::Pic id, double s, int rows) {
    BandsOf sink(rows);
    paint::paintPicture(id, s, sink);
    return sink.whole.take().pixels;
}

TEST(BandedPictures, AnyBandHeightPaintsTheSamePicture) {
    using assets::Pic;
    constexpr double kScale = 0.7;
    for (const Pic id : {Pic::Imageback, Pic::Img0, Pic::imggameback, Pic::imghorror1, Pic::Imghorror2, Pic::imghorror3,
                         Pic::imghorror4, Pic::imghorror5, Pic::Imagehstor, Pic::Imageback2, Pic::Imagehighscore}) {
        SCOPED_TRACE(std::string(assets::pictureInfo(id).name));
        const std::vector<ui::Rgb> whole = paintedInBandsOf(id, kScale, 1 << 20);
        ASSERT_EQ(whole, paint::paintPicture(id, kScale).pixels);
        for (const int rows : {1, 37}) {
            SCOPED_TRACE(rows);
            EXPECT_EQ(paintedInBandsOf(id, kScale, rows), whole);
        }
    }
}

// A grid blurred row by row as it is painted, a few rows at a time, is the
// very grid blurred whole, down to the last bit, near its edges as well.
TEST(BandedPictures, RowsBlurredAsTheyComeAreTheWholeGridBlurred) {
    struct Case {
        int w, h;
        double s;
        int radius, chunk;
    };
    for (const Case c : {Case{40, 30, 1.0, 2, 1}, Case{40, 30, 1.3, 9, 7}, Case{23, 5, 1.5, 12, 2},
                         Case{50, 61, 0.7, 36, 64}, Case{12, 9, 1.0, 0, 3}}) {
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h << " at " << c.s << " radius " << c.radius);
        const auto paintSome = [](paint::Image& g) {
            for (int y = g.top(); y < g.bottom(); ++y)
                for (int x = 0; x < g.width(); ++x) {
                    const float v = paint::hash01(x, y, 5);
                    g.at(x, y) = paint::Color{v * v, v > 0.8f ? 3.0f : 0.1f * v, 1.0f - v};
                }
        };
        paint::Image whole = paint::Image::scaled(c.w, c.h, c.s);
        paintSome(whole);
        const paint::Image painted = whole;
        paint::blur(whole, c.radius);
        paint::BlurredRows<paint::Color> rows(c.w, c.h, c.s, c.radius, c.chunk, paintSome);
        for (int y = 0; y < whole.height(); ++y) {
            const paint::Color* blurred = rows.blurred(y);
            const paint::Color* source = rows.source(y);
            for (int x = 0; x < whole.width(); ++x) {
                ASSERT_EQ(blurred[x].r, whole.at(x, y).r) << x << "," << y;
                ASSERT_EQ(blurred[x].g, whole.at(x, y).g) << x << "," << y;
                ASSERT_EQ(blurred[x].b, whole.at(x, y).b) << x << "," << y;
                ASSERT_EQ(source[x].b, painted.at(x, y).b) << x << "," << y;
            }
        }
    }
}

}  // namespace
