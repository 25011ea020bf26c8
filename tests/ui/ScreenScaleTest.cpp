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

ScaleRule rule(PictureScale p) { return {p, 1280, 768, 1401, 901}; }

// The scale each rule gives, and where the 1280 x 768 scene lands: the
// layout centres it in the logical size, and the window shows that in the
// middle of the screen.
TEST(ScreenScale, EachRuleChoosesItsScaleAndTheSceneSitsWholeInTheMiddle) {
    struct Case {
        int w, h;
        double margins, fill, actual;
    };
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
            EXPECT_EQ(s.logicalW, static_cast<int>(std::floor(c.w / expected + 1e-7)));
            EXPECT_EQ(s.logicalH, static_cast<int>(std::floor(c.h / expected + 1e-7)));
            if (picture == PictureScale::Margins && expected > 1.0) {
                EXPECT_GT(s.logicalW, 1400) << "room for the edge ghosts";
                EXPECT_GT(s.logicalH, 900);
            }
            // The scene, centred in the logical size as the layout does.
            const Rect scene{s.logicalW / 2 - 640, s.logicalH / 2 - 384, 1280, 768};
            const Rect shown = s.toWindow(scene);
            EXPECT_EQ(shown, s.toWindow(intersect(scene, {0, 0, s.logicalW, s.logicalH})));
            EXPECT_EQ(shown, intersect(shown, {0, 0, c.w, c.h}));
            EXPECT_LE(std::abs(shown.w - 1280 * expected), 2.0) << "never cropped";
            EXPECT_LE(std::abs(shown.h - 768 * expected), 2.0);
            EXPECT_LE(std::abs(shown.x - (c.w - shown.right())), 2) << "centred across";
            EXPECT_LE(std::abs(shown.y - (c.h - shown.bottom())), 2) << "centred down";
        }
}

TEST(ScreenScale, BelowHalfTheSceneIsShownAtHalfAndCropped) {
    const ScreenScale s = ScreenScale::fit(500, 300, rule(PictureScale::Margins));
    EXPECT_EQ(s.s, 0.5);
    EXPECT_EQ(s.logicalW, 1000);
    EXPECT_EQ(s.logicalH, 600);
    EXPECT_EQ(ScreenScale::fit(3840, 2160, {PictureScale::Fill, 0, 0, 0, 0}).s, 1.0) << "no design size: never scaled";
}

TEST(ScreenScale, PictureWordsReadBackAndOthersAreNone) {
    for (PictureScale p : {PictureScale::Margins, PictureScale::Fill, PictureScale::Actual})
        EXPECT_EQ(ui::pictureScaleNamed(ui::pictureScaleName(p)), p);
    EXPECT_FALSE(ui::pictureScaleNamed("Fill"));
    EXPECT_FALSE(ui::pictureScaleNamed(""));
    EXPECT_FALSE(ui::pictureScaleNamed("2"));
}

TEST(ScreenScale, TheFirstWindowIsTheSceneAtTheLargestScaleThatFitsTheDesktop) {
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

ui::Rgb grey(int v) { return ui::rgb(v, v, v); }

// The filter: a flat colour stays that colour, an edge enlarged goes over
// in steps between its two sides, and shrunk to half each window pixel is
// the average of the four it covers.
TEST(SceneResampler, EnlargesSmoothlyAndShrinksByAveraging) {
    ui::Canvas scene(8, 4);
    scene.fill({0, 0, 4, 4}, grey(0), scene.bounds());
    scene.fill({4, 0, 4, 4}, grey(200), scene.bounds());
    {
        const ScreenScale s = ScreenScale::fit(32, 16, {PictureScale::Fill, 8, 4, 0, 0});  // 4x
        ui::SceneResampler r;
        r.setScale(s);
        std::vector<std::uint32_t> window(32 * 16, 0xdeadbeef);
        r.resample(scene, {0, 0, 32, 16}, window.data(), 32);
        const auto at = [&](int x, int y) { return window[static_cast<std::size_t>(y * 32 + x)]; };
        EXPECT_EQ(at(0, 0), grey(0));
        EXPECT_EQ(at(31, 15), grey(200));
        EXPECT_EQ(at(10, 5), grey(0)) << "inside the dark half";
        int steps = 0;
        for (int x = 1; x < 32; ++x) {
            EXPECT_GE(ui::red(at(x, 7)), ui::red(at(x - 1, 7))) << "no ringing";
            if (at(x, 7) != at(x - 1, 7)) ++steps;
            EXPECT_EQ(at(x, 3), at(x, 12)) << "the same down every column";
        }
        EXPECT_GE(steps, 3) << "the edge is not a single jump (not nearest neighbour)";
    }
    {
        ui::Canvas checks(4, 2);
        for (int x = 0; x < 4; ++x)
            for (int y = 0; y < 2; ++y) checks.fill({x, y, 1, 1}, grey((x + y) % 2 ? 200 : 0), checks.bounds());
        const ScreenScale s = ScreenScale::fit(2, 1, {PictureScale::Fill, 4, 2, 0, 0});
        ASSERT_EQ(s.s, 0.5);
        ui::SceneResampler r;
        r.setScale(s);
        std::vector<std::uint32_t> window(2, 0);
        r.resample(checks, {0, 0, 2, 1}, window.data(), 2);
        EXPECT_EQ(window[0], grey(100));
        EXPECT_EQ(window[1], grey(100));
    }
}

// Only the asked window pixels are written, at their place in a padded
// buffer, also when the buffer starts elsewhere in the window.
TEST(SceneResampler, WritesOnlyTheAskedPixels) {
    ui::Canvas scene(10, 10);
    scene.fill(scene.bounds(), grey(50), scene.bounds());
    const ScreenScale s = ScreenScale::fit(15, 15, {PictureScale::Fill, 10, 10, 0, 0});
    ui::SceneResampler r;
    r.setScale(s);
    const int stride = 20;
    std::vector<std::uint32_t> window(static_cast<std::size_t>(stride) * 15, 0xdeadbeef);
    const Rect asked{3, 4, 5, 6};
    r.resample(scene, asked, window.data(), stride);
    for (int y = 0; y < 15; ++y)
        for (int x = 0; x < stride; ++x)
            EXPECT_EQ(window[static_cast<std::size_t>(y * stride + x)], asked.contains(x, y) ? grey(50) : 0xdeadbeef);
    std::vector<std::uint32_t> part(5 * 6, 0);
    r.resample(scene, asked, part.data(), 5, asked.x, asked.y);
    for (std::uint32_t p : part) EXPECT_EQ(p, grey(50));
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
