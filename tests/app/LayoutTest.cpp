// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include <string>

#include "GameWindow.h"
#include "scene/Layout.h"

namespace {

using apptest::GameWindow;

struct Placed {
    int l, t;
};

struct LayoutCase {
    int W, H;
    Placed intro, board, pause, point, level;
};

class Layout : public ::testing::TestWithParam<LayoutCase> {};

// The pass at a logical size: the window's size over its scale, which
// below the scene's own size is never smaller than the scene is wide.
TEST_P(Layout, CentresTheSceneOnTheWindow) {
    const LayoutCase& c = GetParam();
    GameWindow w;
    scene::Scene& s = w.s();
    scene::layOut(s, c.W, c.H);
    const auto at = [](const ui::Control* x) { return std::pair{x->left(), x->top()}; };
    const auto is = [](Placed p) { return std::pair{p.l, p.t}; };
    EXPECT_EQ(at(s.PanelIntro), is(c.intro));
    EXPECT_EQ(at(s.Imageback), is(c.intro));
    EXPECT_EQ(at(s.PanelSpel), is(c.board));
    EXPECT_EQ(at(s.HighPanel), is(c.board));
    EXPECT_EQ(at(s.Labelpause), is(c.pause));
    EXPECT_EQ(at(s.Point), is(c.point));
    EXPECT_EQ(at(s.LevelText), is(c.level));
    // The hot spots sit over the painted entries whatever the window size.
    EXPECT_EQ(at(s.ImageStart), (std::pair{415, 134}));
    EXPECT_EQ(at(s.ImageHigh), (std::pair{415, 224}));
    EXPECT_EQ(at(s.ImageQuit), (std::pair{440, 334}));
    EXPECT_FALSE(s.PanelFakta->visible());
    // The next piece's plaque: right of the board as the level and score
    // stone is left of it (its centre 196 px from the picture's right edge).
    EXPECT_EQ(at(s.PanelNext), (std::pair{c.intro.l + 1004, c.intro.t + 160}));
    EXPECT_GE(s.PanelNext->left(), s.PanelSpel->left() + s.PanelSpel->width());
}

INSTANTIATE_TEST_SUITE_P(
    WindowSizes, Layout,
    ::testing::Values(LayoutCase{1280, 768, {0, 0}, {420, 104}, {594, 75}, {145, 240}, {154, 190}},
                      LayoutCase{1920, 1080, {320, 156}, {740, 260}, {914, 231}, {465, 396}, {474, 346}},
                      LayoutCase{1366, 768, {43, 0}, {463, 104}, {637, 75}, {188, 240}, {197, 190}},
                      LayoutCase{1024, 768, {-128, 0}, {292, 104}, {466, 75}, {17, 240}, {26, 190}},
                      // Odd sizes: each operand is halved on its own.
                      LayoutCase{1365, 767, {42, -1}, {462, 103}, {636, 74}, {187, 239}, {196, 189}},
                      LayoutCase{1023, 768, {-129, 0}, {291, 104}, {465, 75}, {16, 240}, {25, 190}}),
    [](const ::testing::TestParamInfo<LayoutCase>& info) {
        return std::to_string(info.param.W) + "x" + std::to_string(info.param.H);
    });

TEST(LayoutPass, HalvesEachOperandOnItsOwn) {
    EXPECT_EQ(scene::half(1023) - scene::half(1280), -129);
    EXPECT_EQ(scene::half(-3), -1);
}

TEST(LayoutPass, EverySizeChangePlaysTheTitleMusicAlsoDuringAGame) {
    GameWindow w(1280, 768);
    w.startEmptyGame();
    w.cues();
    ui::Event resized;
    resized.type = ui::Event::Type::Resized;
    resized.x = 1920;
    resized.y = 1080;
    w.frontEnd.queueNow(resized);
    w.advance(0);
    EXPECT_EQ(w.s().PanelSpel->left(), 740);
    EXPECT_EQ(w.cues(), (std::vector<std::string>{"play TitleMusic"}));
    // Running the pass again with the same size changes nothing.
    scene::layOut(w.s(), 1920, 1080);
    EXPECT_EQ(w.s().PanelSpel->left(), 740);
}

}  // namespace
