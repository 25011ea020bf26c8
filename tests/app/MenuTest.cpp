// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include "GameWindow.h"

namespace {

using apptest::GameWindow;
using namespace ui::vk;

// Window coordinates of a point inside a hot spot on a 1920 x 1080 screen,
// where the title menu lies at 320, 156.
constexpr int StartX = 320 + 415 + 20, StartY = 156 + 134 + 20;
// Each point lies 20 px right of and below its hot spot's top left corner: HighX is 320 + 415 + 20
// = 755 and HighY is 156 + 224 + 20 = 400.
constexpr int HighX = 320 + 415 + 20, HighY = 156 + 224 + 20;
constexpr int QuitX = 320 + 440 + 20, QuitY = 156 + 334 + 20;

// The state right after a start with default settings: level 1, no points, the fall timer running
// and both title music timers off. It neither drains the cues nor sends input, so a caller can
// still check those afterwards.
void expectPlaying(GameWindow& w) {
    EXPECT_FALSE(w.s().PanelIntro->visible());
    EXPECT_FALSE(w.s().HighPanel->visible());
    EXPECT_TRUE(w.s().TimerSpel->enabled());
    EXPECT_FALSE(w.s().TimerCool->enabled());
    EXPECT_FALSE(w.s().TimerStartMusic->enabled());
    EXPECT_EQ(w.s().Point->caption(), "0");
    EXPECT_EQ(w.s().LevelText->caption(), "1");
}

TEST(TitleMenu, F1StartsAGame) {
    GameWindow w;
    // Drops the title music requested when the window opened, so the list below holds only what F1
    // caused.
    w.cues();
    w.startEmptyGame();
    expectPlaying(w);
    EXPECT_EQ(w.cues(), (std::vector<std::string>{"stop GameOverSting", "stop TitleMusic", "play StartToll"}));
    EXPECT_EQ(w.s().TimerSpel->interval(), 350);
}

TEST(TitleMenu, StartHotSpotTakesTheClickAndShowsTheHand) {
    GameWindow w;
    w.move(StartX, StartY);
    EXPECT_EQ(w.frontEnd.cursor(), ui::Cursor::Hand);
    // That is 420, 756: left of the hot spots, which begin at x = 735, and below them.
    w.move(320 + 100, 156 + 600);  // painted menu, no hot spot
    EXPECT_EQ(w.frontEnd.cursor(), ui::Cursor::Arrow);
    w.click(320 + 100, 156 + 600);
    EXPECT_TRUE(w.s().PanelIntro->visible()) << "a click beside the entries does nothing";
    // startEmptyGame would press F1, so here the fallback answers the draws of a start by click.
    w.random.setFallback(8);
    w.click(StartX, StartY);
    expectPlaying(w);
}

TEST(TitleMenu, EscLeavesTheGameFrozenBeneathTheMenuThenEnds) {
    GameWindow w;
    w.startEmptyGame();
    w.key(P);
    w.cues();
    w.key(Escape);
    EXPECT_TRUE(w.s().PanelIntro->visible());
    EXPECT_FALSE(w.s().TimerSpel->enabled());
    EXPECT_EQ(w.s().TimerSpel->interval(), 1000);
    EXPECT_TRUE(w.s().TimerStartMusic->enabled());
    EXPECT_EQ(w.cues(), (std::vector<std::string>{"stop GameMusic", "play TitleMusic"}));
    EXPECT_FALSE(w.form().closed());
    w.key(Escape);
    EXPECT_TRUE(w.form().closed());
}

TEST(TitleMenu, QuitHotSpotEndsTheProgram) {
    GameWindow w;
    w.click(QuitX, QuitY);
    EXPECT_TRUE(w.form().closed());
    EXPECT_EQ(w.main->exitStatus(), 0) << "a normal Quit";
}

TEST(TitleMenu, MenuKeysDoNothingDuringAGameAndF8NothingAnywhere) {
    GameWindow w;
    w.key(F8);
    EXPECT_TRUE(w.s().PanelIntro->visible());
    EXPECT_FALSE(w.s().TimerSpel->enabled());
    w.startEmptyGame();
    w.cues();
    // Laying a game draws a number for each rubble cell, so an unchanged count shows that F1
    // started nothing.
    const long long draws = w.random.draws();
    for (int k : {F1, F2, F8}) w.key(k);
    EXPECT_FALSE(w.s().HighPanel->visible());
    EXPECT_TRUE(w.cues().empty());
    EXPECT_EQ(w.random.draws(), draws) << "no new game was laid";
}

TEST(TitleMenu, HighScoresOverTheMenuAndBackWithOk) {
    GameWindow w;
    w.click(HighX, HighY);
    EXPECT_TRUE(w.s().HighPanel->visible());
    w.key(Space);  // the focused OK button
    EXPECT_FALSE(w.s().HighPanel->visible());
    w.key(F2);
    EXPECT_TRUE(w.s().HighPanel->visible());
    EXPECT_TRUE(w.s().PanelIntro->visible());
    EXPECT_EQ(w.form().focused(), w.s().Buttonok);
    w.key(Return);  // the focused OK button
    EXPECT_FALSE(w.s().HighPanel->visible());
    EXPECT_EQ(w.form().focused(), nullptr) << "the focus is back with the window";
    w.startEmptyGame();  // F1 works again without a click
    expectPlaying(w);
}

TEST(TitleMenu, StartIsRefusedWhileANameEntryIsPending) {
    GameWindow w;
    // The start depends on this panel, so hiding it is enough to stand for an open name entry
    // without playing a game to its end.
    w.s().PanelOK->hide();
    w.key(F1);
    EXPECT_TRUE(w.s().PanelIntro->visible());
    EXPECT_FALSE(w.s().TimerSpel->enabled());
}

TEST(TitleMenu, StartAfterAQuittedGameDiscardsIt) {
    GameWindow w;
    w.startEmptyGame();
    // Marks of the old game that a new one must wipe: its score, its level and a block in cell
    // 300.
    w.s().Point->setCaption("1234");
    w.s().LevelText->setCaption("7");
    w.g().cell(300).Image->show();
    // F1 does nothing during a game, so the second start has to come from the menu.
    w.key(Escape);
    w.startEmptyGame();
    EXPECT_EQ(w.s().Point->caption(), "0");
    EXPECT_EQ(w.s().LevelText->caption(), "1");
    EXPECT_FALSE(w.occupied(300));
}

}  // namespace
