// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include "../app/GameWindow.h"
#include "../app/ScratchDirectory.h"

namespace {

// A whole game played by the real game tick, with the player pressing the
// fast drop, to game over, a name, and the table seen again after a restart.
TEST(GameOver, ANamedResultIsSavedAndShownAfterARestart) {
    scoretest::ScratchDirectory dir;
    {
        apptest::GameWindow w;
        w.startEmptyGame();
        w.random.setFallback(5);  // no more cloud bonus after the first; shape 60, plain blocks
        for (int t = 0; t < 2000 && !w.s().HighPanel->visible(); ++t) {
            w.key(ui::vk::Down);
            w.advance(100);
        }
        ASSERT_TRUE(w.s().HighPanel->visible()) << "the game never ended";
        EXPECT_FALSE(w.s().TimerSpel->enabled());
        ASSERT_EQ(w.form().focused(), w.s().Hightext);
        w.type("Ann");
        w.key(ui::vk::Return);
        EXPECT_TRUE(w.s().PanelOK->visible());
    }
    const std::string text = scoretest::readBytes("highscr.qwe");
    std::vector<std::string> lines;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t end = text.find("\r\n", at);
        ASSERT_NE(end, std::string::npos) << "every line ends with CR LF";
        lines.push_back(text.substr(at, end - at));
        at = end + 2;
    }
    ASSERT_EQ(lines.size(), 27u);
    EXPECT_TRUE(lines[18].ends_with(" P Ann")) << lines[18];

    apptest::GameWindow again;
    again.random.setFallback(0);
    again.key(ui::vk::F2);
    EXPECT_TRUE(again.s().HighPanel->visible());
    EXPECT_EQ(again.s().HighList->items().front(), lines[18]);
}

}  // namespace
