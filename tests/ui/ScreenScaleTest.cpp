// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include <vector>

#include "ui/Canvas.h"
#include "ui/ScreenScale.h"

namespace {

using ui::Rect;
using ui::ScreenScale;

TEST(ScreenScale, LargestWholeFactorThatFitsTheDesignSize) {
    struct Case {
        int w, h, k, logicalW, logicalH, offsetX, offsetY;
    };
    const Case cases[] = {
        {1280, 720, 1, 1280, 720, 0, 0},    // lower than the design: never below 1
        {1366, 768, 1, 1366, 768, 0, 0},
        {1920, 1080, 1, 1920, 1080, 0, 0},
        {2560, 1440, 1, 2560, 1440, 0, 0},  // 1440 < 2 x 768
        {3840, 2160, 2, 1920, 1080, 0, 0},  // the 1920 x 1080 look, every pixel doubled
        {5120, 2880, 3, 1706, 960, 1, 0},   // two pixels to spare across: one on each side
        {2560, 1536, 2, 1280, 768, 0, 0},
        {2561, 1537, 2, 1280, 768, 0, 0},   // an odd pixel to spare stays at the right and bottom
    };
    for (const Case& c : cases) {
        const ScreenScale s = ScreenScale::fit(c.w, c.h, 1280, 768);
        SCOPED_TRACE(testing::Message() << c.w << " x " << c.h);
        EXPECT_EQ(s.k, c.k);
        EXPECT_EQ(s.logicalW, c.logicalW);
        EXPECT_EQ(s.logicalH, c.logicalH);
        EXPECT_EQ(s.offsetX, c.offsetX);
        EXPECT_EQ(s.offsetY, c.offsetY);
    }
    EXPECT_EQ(ScreenScale::fit(3840, 2160, 0, 0).k, 1) << "no design size: never scaled";
}

TEST(ScreenScale, WindowPositionsRoundDownToTheScenePixelUnderThem) {
    const ScreenScale s = ScreenScale::fit(5120, 2880, 1280, 768);  // k = 3, one pixel to spare on the left
    EXPECT_EQ(s.toLogicalX(0), -1) << "the spare column lies outside the scene";
    EXPECT_EQ(s.toLogicalX(1), 0);
    EXPECT_EQ(s.toLogicalX(3), 0);
    EXPECT_EQ(s.toLogicalX(4), 1);
    EXPECT_EQ(s.toLogicalY(2879), 959);
    EXPECT_EQ(s.toWindow({2, 1, 3, 2}), (Rect{7, 3, 9, 6}));
}

// Each scene pixel of the rectangle becomes a k x k square at its place in
// the window; nothing outside the scaled rectangle is touched.
TEST(ScreenScale, ScalingCopiesEachPixelToASquareAndNothingElse) {
    ui::Canvas scene(4, 3);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 4; ++x) scene.fill({x, y, 1, 1}, ui::rgb(10 * x, 10 * y, 1), scene.bounds());
    ScreenScale s = ScreenScale::fit(13, 9, 4, 3);  // k = 3, one column to spare
    ASSERT_EQ(s.k, 3);
    ASSERT_EQ(s.offsetX, 0);
    const int stride = 16;  // rows padded, as a window buffer may be
    std::vector<std::uint32_t> window(static_cast<std::size_t>(stride) * 9, 0xdeadbeef);
    const Rect r{1, 1, 2, 2};
    ui::scaleInto(scene, r, s, window.data(), stride);
    for (int y = 0; y < 9; ++y)
        for (int x = 0; x < stride; ++x) {
            const std::uint32_t got = window[static_cast<std::size_t>(y * stride + x)];
            const bool inside = s.toWindow(r).contains(x, y);
            SCOPED_TRACE(testing::Message() << "window pixel " << x << ", " << y);
            EXPECT_EQ(got, inside ? scene.pixel(x / 3, y / 3) : 0xdeadbeef);
        }
}

TEST(Canvas, PaintsIntoBorrowedRowsAndLeavesThePaddingAlone) {
    std::vector<ui::Rgb> memory(8 * 3, 7);
    ui::Canvas c;
    c.borrow(memory.data(), 5, 3, 8);
    EXPECT_TRUE(c.borrowed());
    c.fill({-2, -2, 20, 20}, ui::rgb(1, 2, 3), c.bounds());
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 8; ++x)
            EXPECT_EQ(memory[static_cast<std::size_t>(y * 8 + x)], x < 5 ? ui::rgb(1, 2, 3) : 7u) << x << ", " << y;
    EXPECT_EQ(c.pixel(4, 2), ui::rgb(1, 2, 3));
    c.resize(2, 2);
    EXPECT_FALSE(c.borrowed());
    EXPECT_EQ(c.pixel(1, 1), 0u);
}

}  // namespace
