// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include "../app/GameWindow.h"
#include "ui/Colors.h"

namespace {

// The ambience alone, tick by tick, with the menu up or a game running.
struct Ambience : ::testing::Test {
    apptest::GameWindow w;
    void SetUp() override {
        w.s().TimerCool->setEnabled(false);
        // Drops the cues of start-up, so that the first tick's list holds its own sounds alone;
        // play() does the same after starting a game.
        w.cues();
    }
    void play() {
        w.startEmptyGame();
        w.s().TimerSpel->setEnabled(false);
        w.cues();
    }
    // Runs one tick on exactly the given draws. A draw left over fails the test, so each list also
    // fixes how many draws the tick takes.
    std::vector<std::string> tick(std::initializer_list<int> draws) {
        w.random.push(draws);
        w.main->TimersndTimer();
        EXPECT_EQ(w.random.remaining(), 0u);
        return w.cues();
    }
    bool white() { return w.form().color() == ui::color::White; }
    // The face shows through when the picture in front of it is hidden.
    bool face() { return !w.s().imggameback->visible(); }
};

TEST_F(Ambience, DrawsInOrderAndPlaysEachSound) {
    // Only a 1 sets off a moan, a howl or lightning here; 0, 5, 7, 14, 29 and 79 do not. A tick
    // without a moan skips the draw for which one, and one without lightning skips the last, so
    // quiet ticks take four draws.
    play();
    // background, moan?, which moan, howl?, lightning?, white or face
    EXPECT_EQ(tick({2, 1, 3, 1, 1, 14}), (std::vector<std::string>{"play HowlLoop", "play Moan", "play DistantBell", "replay Thunder"}));
    EXPECT_TRUE(white());
    EXPECT_EQ(tick({0, 0, 0, 0}), (std::vector<std::string>{"play WindLoop"}));
    EXPECT_FALSE(white());
    EXPECT_EQ(tick({1, 1, 0, 5, 7}), (std::vector<std::string>{"play DroneLoop", "play DoorCreak"}));
    EXPECT_EQ(tick({0, 14, 79, 29}), (std::vector<std::string>{"play WindLoop"}));
}

TEST_F(Ambience, AFlashLastsUntilATickWithoutOne) {
    play();
    const struct {
        int lightning, kind;  // kind -1: no second draw
        bool white, face;
    } ticks[] = {
        {1, 14, true, false},  // white
        {1, 15, true, true},   // then the face: the window stays white
        {1, 29, true, true},
        {0, -1, false, false}, // a tick without a flash resets both
        {1, 0, true, false},
        {2, -1, false, false},
    };
    // The rows share one window and their order matters: the rows with 15 and 29 find it white
    // because the 14 before them made it so.
    for (const auto& t : ticks) {
        SCOPED_TRACE(std::to_string(t.lightning) + "/" + std::to_string(t.kind));
        const auto cues = t.kind < 0 ? tick({0, 0, 0, t.lightning}) : tick({0, 0, 0, t.lightning, t.kind});
        EXPECT_EQ(white(), t.white);
        EXPECT_EQ(face(), t.face);
        EXPECT_EQ(cues.back() == "replay Thunder", t.kind >= 0);
    }
}

TEST_F(Ambience, NoLightningWhileTheMenuShowsButTheSoundsGoOn) {
    ASSERT_TRUE(w.s().PanelIntro->visible());
    // The lightning draw of 1 is still taken under the menu, but no draw for white or face follows
    // it.
    EXPECT_EQ(tick({1, 1, 2, 1, 1}), (std::vector<std::string>{"play DroneLoop", "play GhostWail", "play DistantBell"}));
    EXPECT_FALSE(white());
    EXPECT_FALSE(face());
    EXPECT_EQ(w.form().color(), ui::color::Black);
}

TEST_F(Ambience, RunsEveryHalfSecond) {
    w.random.setFallback(0);
    w.advance(2000);
    // 2000 ms hold four ticks, and a fallback of 0 makes each take four draws: background, moan,
    // howl and lightning.
    EXPECT_EQ(w.random.draws(), 4 * 4);
    EXPECT_EQ(w.cues(), (std::vector<std::string>(4, "play WindLoop")));
}

}  // namespace
