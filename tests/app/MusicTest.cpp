#include <gtest/gtest.h>

#include <algorithm>

#include "GameWindow.h"
#include "ScratchDirectory.h"

namespace {

using apptest::GameWindow;
using namespace ui::vk;

// A game that ends at its first ordinary piece: the single block spawns at
// cell 6 over an occupied cell 28 and locks in the top row.
void playToGameOver(GameWindow& w) {
    w.random.setFallback(8);  // empty rubble, no extra cloud pieces, plain blocks
    w.key(F1);
    w.g().cell(28).Image->show();
    for (int i = 0; i < 200 && w.s().TimerSpel->enabled(); ++i) w.advance(50);
    ASSERT_FALSE(w.s().TimerSpel->enabled()) << "the game did not end";
}

TEST(Music, FollowsTheGamesPhases) {
    scoretest::ScratchDirectory dir;  // the name entered is saved there
    GameWindow w;
    EXPECT_EQ(w.cues(), (std::vector<std::string>{"play 11"}));
    w.advance(300);  // the title music is kept alive on the menu
    EXPECT_EQ(w.cues(), (std::vector<std::string>{"play 11", "play 11", "play 11"}));

    playToGameOver(w);
    std::vector<std::string> heard = w.cues();
    ASSERT_GE(heard.size(), 3u);
    EXPECT_EQ(std::vector<std::string>(heard.begin(), heard.begin() + 3),
              (std::vector<std::string>{"stop 10", "stop 11", "play 14"}));
    const auto over = std::find(heard.begin(), heard.end(), "stop 9");
    ASSERT_GE(heard.end() - over, 3) << "game over: stop 9, replay 10, replay 12";
    EXPECT_EQ(*(over + 1), "replay 10");
    EXPECT_EQ(*(over + 2), "replay 12") << "a first game with points earns a place";
    EXPECT_EQ(std::count(heard.begin(), heard.end(), "play 11"), 0) << "a game is played without the title music";
    EXPECT_FALSE(w.s().TimerCool->enabled());
    EXPECT_TRUE(w.s().TimerStartMusic->enabled());

    // Five seconds after game over the title music comes back, and stays.
    w.cues();
    w.advance(4900);
    heard = w.cues();
    EXPECT_EQ(std::count(heard.begin(), heard.end(), "play 11"), 0);
    w.advance(100);
    EXPECT_TRUE(w.s().TimerCool->enabled());
    EXPECT_FALSE(w.s().TimerStartMusic->enabled());
    heard = w.cues();
    EXPECT_EQ(std::count(heard.begin(), heard.end(), "play 11"), 1);

    // Enter the name, then OK back to the menu.
    w.key(Return);
    w.cues();
    w.key(Return);
    EXPECT_TRUE(w.s().PanelIntro->visible());
    heard = w.cues();
    ASSERT_GE(heard.size(), 3u);
    EXPECT_EQ(std::vector<std::string>(heard.begin(), heard.begin() + 3),
              (std::vector<std::string>{"stop 10", "stop 9", "play 11"}));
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
    EXPECT_EQ(std::count(heard.begin(), heard.end(), "play 11"), 0)
        << "played once by OK, not kept alive until the next game over or Quit";
    w.key(Escape);  // Quit on the menu arms it again, and ends the program
    EXPECT_TRUE(w.form().closed());
}

TEST(Music, LibraryWithoutTheTitleMusicEndsTheProgramWithOneMessage) {
    GameWindow w{1920, 1080, false};
    w.audio.sounds = 11;
    std::vector<std::string> shown;
    w.app.onMessageShown = [&](const std::string& t) { shown.push_back(t); };
    w.keyLater(Return, 1000);
    w.app.start(w.form());
    w.advance(100);
    EXPECT_EQ(shown, (std::vector<std::string>{"Files missing. Reinstall game"}));
    EXPECT_TRUE(w.form().closed());
}

}  // namespace
