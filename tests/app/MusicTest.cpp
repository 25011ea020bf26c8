// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include <algorithm>

#include "GameWindow.h"
#include "ScratchDirectory.h"

namespace {

using apptest::GameWindow;
using namespace ui::vk;

// A game that ends at its first ordinary piece: the single block spawns at
// cell 6 over an occupied cell 28 and locks in the top row. The table and
// its cue come at once, without the game-over beat.
void playToGameOver(GameWindow& w) {
    w.g().Aids.gameOverBeat = false;
    w.random.setFallback(8);  // empty rubble, no extra cloud pieces, plain blocks
    w.key(F1);
    w.g().cell(28).Image->show();
    for (int i = 0; i < 200 && w.s().TimerSpel->enabled(); ++i) w.advance(50);
    ASSERT_FALSE(w.s().TimerSpel->enabled()) << "the game did not end";
}

TEST(Music, FollowsTheGamesPhases) {
    scoretest::ScratchDirectory dir;  // the name entered is saved there
    GameWindow w;
    EXPECT_EQ(w.cues(), (std::vector<std::string>{"play TitleMusic"}));
    w.advance(300);  // the title music is kept alive on the menu
    EXPECT_EQ(w.cues(), (std::vector<std::string>{"play TitleMusic", "play TitleMusic", "play TitleMusic"}));

    playToGameOver(w);
    std::vector<std::string> heard = w.cues();
    ASSERT_GE(heard.size(), 3u);
    EXPECT_EQ(std::vector<std::string>(heard.begin(), heard.begin() + 3),
              (std::vector<std::string>{"stop GameOverSting", "stop TitleMusic", "play StartToll"}));
    const auto over = std::find(heard.begin(), heard.end(), "stop GameMusic");
    ASSERT_GE(heard.end() - over, 3) << "game over: stop GameMusic, replay GameOverSting, replay HighScoreSting";
    EXPECT_EQ(*(over + 1), "replay GameOverSting");
    EXPECT_EQ(*(over + 2), "replay HighScoreSting") << "a first game with points earns a place";
    EXPECT_EQ(std::count(heard.begin(), heard.end(), "play TitleMusic"), 0) << "a game is played without the title music";
    EXPECT_FALSE(w.s().TimerCool->enabled());
    EXPECT_TRUE(w.s().TimerStartMusic->enabled());

    // Five seconds after game over the title music comes back, and stays.
    w.cues();
    w.advance(4900);
    heard = w.cues();
    EXPECT_EQ(std::count(heard.begin(), heard.end(), "play TitleMusic"), 0);
    w.advance(100);
    EXPECT_TRUE(w.s().TimerCool->enabled());
    EXPECT_FALSE(w.s().TimerStartMusic->enabled());
    heard = w.cues();
    EXPECT_EQ(std::count(heard.begin(), heard.end(), "play TitleMusic"), 1);

    // Enter the name, then OK back to the menu.
    w.key(Return);
    w.cues();
    w.key(Return);
    EXPECT_TRUE(w.s().PanelIntro->visible());
    heard = w.cues();
    ASSERT_GE(heard.size(), 3u);
    EXPECT_EQ(std::vector<std::string>(heard.begin(), heard.begin() + 3),
              (std::vector<std::string>{"stop GameOverSting", "stop GameMusic", "play TitleMusic"}));
    EXPECT_FALSE(w.s().TimerStartMusic->enabled());
}

TEST(Music, OkBeforeTheFiveSecondsLeavesTheTitleMusicUnrepeated) {
    scoretest::ScratchDirectory dir;
    GameWindow w;
    playToGameOver(w);
    w.key(Return);  // the name
    w.key(Return);  // OK
    std::vector<std::string> heard;
    EXPECT_FALSE(w.s().TimerCool->enabled());
    EXPECT_FALSE(w.s().TimerStartMusic->enabled());
    w.cues();
    w.advance(10000);
    heard = w.cues();
    EXPECT_EQ(std::count(heard.begin(), heard.end(), "play TitleMusic"), 0)
        << "played once by OK, not kept alive until the next game over or Quit";
    w.key(Escape);  // Quit on the menu arms it again, and ends the program
    EXPECT_TRUE(w.form().closed());
}

TEST(Music, LibraryWithoutTheTitleMusicEndsTheProgramWithOneMessage) {
    GameWindow w{1920, 1080, false};
    w.audio.sounds = scene::cueNumber(scene::Cue::TitleMusic);  // the library ends just before it
    std::vector<std::string> shown;
    w.app.onMessageShown = [&](const std::string& t) { shown.push_back(t); };
    w.keyLater(Return, 1000);
    w.app.start(w.form());
    w.advance(100);
    EXPECT_EQ(shown, (std::vector<std::string>{"Files missing. Reinstall game"}));
    EXPECT_TRUE(w.form().closed());
}

}  // namespace
