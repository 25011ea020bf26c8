// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include "GameFixture.h"

namespace {

using gametest::Game;
using Cues = std::vector<std::string>;
using namespace ui::vk;

// A bar of five lying in row 10, columns 5 .. 9.
struct Playing : Game {
    Playing() {
        layOut(10);
        offset(10, 0);
        // Reading the cues also empties them, so a test that follows sees only the sounds of its
        // own keys.
        cues();
    }
};

TEST(Shift, MovesEveryBlockHiddenOnesTooByOneColumn) {
    Game w;
    w.layOut(30);
    w.offset(10, 0);
    w.cues();
    std::vector<int> cells;
    for (int k = 1; k <= 5; ++k) cells.push_back(w.block(k).Cell);
    w.press(Left);
    EXPECT_EQ(w.cues(), Cues{"replay ShiftClick"});
    for (int k = 1; k <= 5; ++k) {
        // Cells count along the row, so one column left is one less, and 20 pixels less for the
        // sprite.
        EXPECT_EQ(w.block(k).Cell, cells[static_cast<std::size_t>(k - 1)] - 1) << k;
        EXPECT_EQ(w.block(k).Image->left(), game::leftOf(cells[static_cast<std::size_t>(k - 1)]) - 20) << k;
    }
    w.press(Right);
    w.press(Right);
    EXPECT_EQ(w.cues(), (Cues{"replay ShiftClick", "replay ShiftClick"}));
    // One step left and two right leave the piece one column right of where it began.
    EXPECT_EQ(w.block(1).Cell, cells[0] + 1);
    gametest::expectSpritesAgree(w);
}

// The bar fills columns 5 to 9. An offset of -5 puts it in 0 to 4, against the left wall, and 12
// puts it in 17 to 21, against the right one.
TEST(Shift, StopsAtTheWallsAndAtTheHeap) {
    const struct {
        const char* what;
        int columns;   // the bar's offset from columns 5 .. 9
        int occupy;    // a cell to fill, 0 for none
        int key;
        bool moves;
    } cases[] = {
        {"left wall", -5, 0, Left, false},
        {"one from the left wall", -4, 0, Left, true},
        {"right wall", 12, 0, Right, false},
        {"one from the right wall", 11, 0, Right, true},
        {"heap on the left", 0, game::cellAt(10, 4), Left, false},
        {"heap on the right", 0, game::cellAt(10, 10), Right, false},
        {"heap on the right, shifting left", 0, game::cellAt(10, 10), Left, true},
        {"heap below does not matter", 0, game::cellAt(11, 4), Left, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Playing w;
        w.offset(0, c.columns);
        if (c.occupy) w.put(c.occupy);
        const int before = w.block(1).Cell;
        w.press(c.key);
        EXPECT_EQ(w.block(1).Cell != before, c.moves);
        // A shift that is stopped makes no sound, so the click tells the player that the piece
        // moved.
        EXPECT_EQ(w.cues(), c.moves ? Cues{"replay ShiftClick"} : Cues{});
        gametest::expectSpritesAgree(w);
    }
}

TEST(Shift, HiddenBlocksNeverStopIt) {
    // The bar of three hides blocks 1 and 5, one on either side of it.
    Game w;
    w.layOut(30);
    w.offset(10, -5);  // hidden block 1 in column 0, block 2 in column 1
    // Block 1 is in column 0, so the cell before it is the last one of the row above. It is
    // filled, so neither the wall nor the heap may count for a hidden block.
    w.put(w.block(1).Cell - 1);
    w.cues();
    w.press(Left);
    EXPECT_EQ(w.cues(), Cues{"replay ShiftClick"});
    EXPECT_EQ(game::columnOf(w.block(2).Cell), 0);

    Game v;
    v.layOut(30);
    v.offset(10, 12);  // block 4 in column 20, hidden block 5 in column 21
    v.press(Right);
    v.cues();
    // Hidden block 5 was already in the last column, so its cell number runs on into the next row.
    // A hidden block's cell therefore need not lie beside the visible ones.
    EXPECT_EQ(game::columnOf(v.block(4).Cell), 21);
}

TEST(FastDrop, DownStartsItUpCancelsItTheNextUpTurns) {
    Playing w;
    // 280 differs from the 350 of a new game, so the cancel is seen to bring back the current
    // interval and not a fixed one.
    w.g().FallInterval = 280;
    w.s().TimerSpel->setInterval(280);
    w.press(Down);
    EXPECT_EQ(w.cues(), Cues{"replay ShiftClick"});
    EXPECT_EQ(w.s().TimerSpel->interval(), 51);
    w.press(Down);
    EXPECT_EQ(w.cues(), Cues{}) << "already on";
    w.press(Up);
    EXPECT_EQ(w.cues(), Cues{"replay TurnRattle"});
    EXPECT_EQ(w.s().TimerSpel->interval(), 280);
    // The cancelling Up uses the turn's sound but leaves the shape at 10; only the next Up makes
    // it 11.
    EXPECT_EQ(w.block(1).Shape, 10) << "the cancel does not turn";
    w.press(Up);
    EXPECT_EQ(w.cues(), Cues{"replay TurnRattle"});
    EXPECT_EQ(w.block(1).Shape, 11);
}

TEST(Pause, StopsAndResumesTheTickAndKeepsTheFastDrop) {
    Playing w;
    // The fast drop is on before the pause, so the 51 at the end shows that it lasts through. The
    // Up pressed while paused would have cancelled it.
    w.press(Down);
    w.cues();
    w.press(P);
    EXPECT_FALSE(w.s().TimerSpel->enabled());
    EXPECT_TRUE(w.s().Labelpause->visible());
    // While paused only P acts.
    const int cell = w.block(1).Cell;
    for (int key : {Left, Right, Up, Down}) w.press(key);
    EXPECT_EQ(w.cues(), Cues{});
    EXPECT_EQ(w.block(1).Cell, cell);
    EXPECT_EQ(w.block(1).Shape, 10);
    w.press(P);
    EXPECT_TRUE(w.s().TimerSpel->enabled());
    EXPECT_FALSE(w.s().Labelpause->visible());
    EXPECT_EQ(w.s().TimerSpel->interval(), 51);
    EXPECT_EQ(w.cues(), Cues{});
}

TEST(Pause, DoesNothingWhileNoGameRuns) {
    Game w;
    // The bar spawns in row 0, right above this full row, so it cannot fall and the first tick
    // ends the game.
    w.fillRow(1);
    w.layOut(10);
    w.pushWanderDraws();
    w.tick();  // game over
    ASSERT_EQ(w.s().TimerSpel->interval(), 1000);
    // The title menu is not open, so it is the ended game, and not the menu, that makes P do
    // nothing.
    ASSERT_FALSE(w.s().PanelIntro->visible());
    w.press(P);
    EXPECT_FALSE(w.s().Labelpause->visible());
    EXPECT_FALSE(w.s().TimerSpel->enabled());
}

TEST(TitleMenu, TheGameKeysLeaveThePieceBeneathAlone) {
    // Up and Down move the menu's focus; the piece left from the last game
    // is not turned beneath the menu any more.
    Playing w;
    // Escape opens the title menu but leaves the piece on the board, which is why the keys could
    // still reach it.
    w.press(Escape);
    ASSERT_TRUE(w.s().PanelIntro->visible());
    w.cues();
    const int cell = w.block(1).Cell;
    const int shape = w.block(1).Shape;
    for (int key : {Left, Right, Down, P, Up}) w.press(key);
    EXPECT_EQ(w.cues(), Cues{});
    EXPECT_EQ(w.block(1).Cell, cell);
    EXPECT_EQ(w.block(1).Shape, shape);
    EXPECT_FALSE(w.s().Labelpause->visible());
    // Down did not start a fast drop, which would have set 51.
    EXPECT_EQ(w.s().TimerSpel->interval(), 1000);
}

TEST(TitleMenu, BeforeTheFirstGameNoKeyMovesAnything) {
    Game w(false);
    w.cues();
    for (int key : {Left, Right, Up, Down, P}) w.press(key);
    EXPECT_EQ(w.cues(), Cues{});
    EXPECT_EQ(w.block(1).Shape, 0);
}

TEST(GameKeys, OtherKeysDoNothing) {
    Playing w;
    const int cell = w.block(1).Cell;
    // Values such as 0, 0xffff and -1 match no game key and must be ignored as quietly as real
    // keys without a use.
    for (int key : {Space, Return, 65, 0, 0xffff, -1}) w.press(key);
    EXPECT_EQ(w.cues(), Cues{});
    EXPECT_EQ(w.block(1).Cell, cell);
}

TEST(GameKeys, ThroughTheWindowAPieceIsSteeredAndDropped) {
    Game w;
    // Time runs through the clock here and no draws are queued for each tick, so the generator
    // needs a value to fall back on.
    w.random.setFallback(0);
    w.g().CloudBonus = false;
    w.layOut(80);
    // Each 350 ms is one tick and one row, which takes the bar from row 0 to row 3.
    for (int i = 0; i < 3; ++i) w.advance(350);
    ASSERT_EQ(game::rowOf(w.block(2).Cell), 3);
    w.key(Left);
    w.key(Left);
    w.key(Up);  // stands up in column 5
    ASSERT_EQ(w.block(1).Shape, 81);
    w.key(Down);
    EXPECT_EQ(w.s().TimerSpel->interval(), 51);
    // 51 ms a row until the bar stands on the floor and locks.
    for (int i = 0; i < 30 && !w.g().NeedNewPiece; ++i) w.advance(51);
    // The bar of two stands upright, so it locks in rows 26 and 27, the bottom two.
    EXPECT_TRUE(w.occupied(game::cellAt(26, 5)));
    EXPECT_TRUE(w.occupied(game::cellAt(27, 5)));
    EXPECT_EQ(w.s().TimerSpel->interval(), 350) << "the lock ends the fast drop";
}

}  // namespace
