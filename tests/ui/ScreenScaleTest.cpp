// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "ui/Canvas.h"
#include "ui/ScreenScale.h"

namespace {

using ui::PictureScale;
using ui::Rect;
using ui::ScaleRule;
using ui::ScreenScale;

// Checks the arithmetic that fits a 1280 x 768 scene to a window, and a canvas that draws into
// memory it does not own. The helper below pairs a picture rule with one fixed set of sizes, so
// the cases differ only in rule and window. ScreenScale::fit turns such a rule and a window size
// into a scale and a logical size; toWindow then carries scene rectangles out to the window, and
// toLogicalX and toLogicalY carry positions back. The expected numbers depend on the sizes in the
// helper, so changing one means working them out again.
ScaleRule rule(PictureScale p) { return {p, 1280, 768, 1401, 901}; }

// The scale each rule gives, and where the 1280 x 768 scene lands: the
// layout centres it in the logical size, and the window shows that in the
// middle of the screen.
TEST(ScreenScale, EachRuleChoosesItsScaleAndTheSceneSitsWholeInTheMiddle) {
    struct Case {
        int w, h;
        double margins, fill, actual;
    };
    // At 1920 x 1080 Margins takes the smaller of 1920 / 1401 = 1.370 and 1080 / 901 = 1.199, Fill
    // the smaller of 1920 / 1280 = 1.5 and 1080 / 768 = 1.40625, and Actual stops at 1. At 1366 x
    // 768 the margins would need 768 / 901 = 0.852, yet Margins stays at 1: it gives up the
    // margins before it shrinks the scene. Below 1 the three rules agree.
    const Case cases[] = {
        {640, 384, 0.5, 0.5, 0.5},
        {800, 600, 0.625, 0.625, 0.625},
        {1280, 720, 0.9375, 0.9375, 0.9375},
        {1366, 768, 1.0, 1.0, 1.0},
        {1920, 1080, 1080.0 / 901, 1.40625, 1.0},
        {2560, 1440, 1440.0 / 901, 1.875, 1.0},
        {3440, 1440, 1440.0 / 901, 1.875, 1.0},
        {3840, 2160, 2160.0 / 901, 2.8125, 1.0},
        {5120, 2880, 2880.0 / 901, 3.75, 1.0},
        {1080, 1920, 0.84375, 0.84375, 0.84375},
    };
    for (const Case& c : cases)
        for (const auto& [picture, expected] : {std::pair{PictureScale::Margins, c.margins},
                                                std::pair{PictureScale::Fill, c.fill},
                                                std::pair{PictureScale::Actual, c.actual}}) {
            SCOPED_TRACE(testing::Message() << c.w << " x " << c.h << ", " << ui::pictureScaleName(picture));
            const ScreenScale s = ScreenScale::fit(c.w, c.h, rule(picture));
            EXPECT_NEAR(s.s, expected, 1e-12);
            // The small addition keeps a quotient that should be whole from flooring one too low:
            // 1080 / (1080 / 901) must give 901 even if the division lands just under it.
            EXPECT_EQ(s.logicalW, static_cast<int>(std::floor(c.w / expected + 1e-7)));
            EXPECT_EQ(s.logicalH, static_cast<int>(std::floor(c.h / expected + 1e-7)));
            if (picture == PictureScale::Margins && expected > 1.0) {
                EXPECT_GT(s.logicalW, 1400) << "room for the edge ghosts";
                EXPECT_GT(s.logicalH, 900);
            }
            // The scene, centred in the logical size as the layout does.
            const Rect scene{s.logicalW / 2 - 640, s.logicalH / 2 - 384, 1280, 768};
            const Rect shown = s.toWindow(scene);
            // Clipping to the logical size changes nothing only if the scene already lies inside
            // it.
            EXPECT_EQ(shown, s.toWindow(intersect(scene, {0, 0, s.logicalW, s.logicalH})));
            EXPECT_EQ(shown, intersect(shown, {0, 0, c.w, c.h}));
            EXPECT_LE(std::abs(shown.w - 1280 * expected), 2.0) << "never cropped";
            EXPECT_LE(std::abs(shown.h - 768 * expected), 2.0);
            EXPECT_LE(std::abs(shown.x - (c.w - shown.right())), 2) << "centred across";
            EXPECT_LE(std::abs(shown.y - (c.h - shown.bottom())), 2) << "centred down";
        }
}

TEST(ScreenScale, BelowHalfTheSceneIsShownAtHalfAndCropped) {
    // 500 / 1280 = 0.39 is under the least scale, so 0.5 holds and the logical 1000 x 600 is
    // smaller than the scene.
    const ScreenScale s = ScreenScale::fit(500, 300, rule(PictureScale::Margins));
    EXPECT_EQ(s.s, 0.5);
    EXPECT_EQ(s.logicalW, 1000);
    EXPECT_EQ(s.logicalH, 600);
    EXPECT_EQ(ScreenScale::fit(3840, 2160, {PictureScale::Fill, 0, 0, 0, 0}).s, 1.0) << "no design size: never scaled";
}

TEST(ScreenScale, PictureWordsReadBackAndOthersAreNone) {
    for (PictureScale p : {PictureScale::Margins, PictureScale::Fill, PictureScale::Actual})
        EXPECT_EQ(ui::pictureScaleNamed(ui::pictureScaleName(p)), p);
    // The words are matched by case.
    EXPECT_FALSE(ui::pictureScaleNamed("Fill"));
    EXPECT_FALSE(ui::pictureScaleNamed(""));
    EXPECT_FALSE(ui::pictureScaleNamed("2"));
}

TEST(ScreenScale, TheFirstWindowIsTheSceneAtTheLargestScaleThatFitsTheDesktop) {
    // The scene alone sets the size, even under Margins: 1050 / 768 = 1.367, and 1280 times that
    // is 1750.
    EXPECT_EQ(ui::firstWindowSize(rule(PictureScale::Margins), 1920, 1050), (Rect{0, 0, 1750, 1050}));
    EXPECT_EQ(ui::firstWindowSize(rule(PictureScale::Margins), 3840, 2160), (Rect{0, 0, 3600, 2160}));
    EXPECT_EQ(ui::firstWindowSize(rule(PictureScale::Margins), 1280, 768), (Rect{0, 0, 1280, 768}));
    EXPECT_EQ(ui::firstWindowSize(rule(PictureScale::Margins), 600, 300), (Rect{0, 0, 640, 384})) << "never below the least";
}

TEST(ScreenScale, WindowPositionsRoundDownToTheSceneUnitUnderThem) {
    const ScreenScale s = ScreenScale::fit(1920, 1080, rule(PictureScale::Fill));  // 1.40625, 1365 x 768
    ASSERT_EQ(s.logicalW, 1365);
    ASSERT_EQ(s.offsetX, 0);  // 1365 x 1.40625 = 1919.5, shown 1920 wide
    EXPECT_EQ(s.toLogicalX(0), 0);
    EXPECT_EQ(s.toLogicalX(1), 0);
    EXPECT_EQ(s.toLogicalX(2), 1);   // 2 / 1.40625 = 1.42
    EXPECT_EQ(s.toLogicalX(45), 32);  // exactly 32 x 1.40625
    EXPECT_EQ(s.toLogicalX(44), 31);
    EXPECT_EQ(s.toLogicalY(1079), 767);
    const ScreenScale shrunk = ScreenScale::fit(800, 600, rule(PictureScale::Margins));  // 0.625: 1280 x 960
    EXPECT_EQ(shrunk.toLogicalX(5), 8);
    EXPECT_EQ(shrunk.toLogicalY(599), 958);
}

TEST(Canvas, PaintsIntoBorrowedRowsAndLeavesThePaddingAlone) {
    // Rows are 8 pixels apart but only 5 wide; the 7s show whether the last 3 were touched.
    std::vector<ui::Rgb> memory(8 * 3, 7);
    ui::Canvas c;
    c.borrow(memory.data(), 5, 3, 8);
    EXPECT_TRUE(c.borrowed());
    c.fill({-2, -2, 20, 20}, ui::rgb(1, 2, 3), c.bounds());
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 8; ++x)
            EXPECT_EQ(memory[static_cast<std::size_t>(y * 8 + x)], x < 5 ? ui::rgb(1, 2, 3) : 7u) << x << ", " << y;
    EXPECT_EQ(c.pixel(4, 2), ui::rgb(1, 2, 3));
    // Resizing ends the borrowing and gives the canvas zeroed pixels of its own.
    c.resize(2, 2);
    EXPECT_FALSE(c.borrowed());
    EXPECT_EQ(c.pixel(1, 1), 0u);
}

}  // namespace
