// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include "GameFixture.h"
#include "game/RowClear.h"
#include "game/Tick.h"
#include "game/Turns.h"

namespace {

using game::cellAt;
using gametest::Game;
using gametest::Rows;
using Cues = std::vector<std::string>;

// Code 90 starts with its lowest blocks in row 1, so 26 falls bring them to row 27. Tick 27 finds
// no row below and locks; the lock takes a tick of its own, and until then NeedNewPiece stays
// false.
TEST(Fall, OnAnEmptyBoardAPieceFallsToTheBottomRowAndLocksOnTheNextTick) {
    Game w;
    w.layOut(90);  // lowest blocks in row 1
    for (int t = 0; t < 26; ++t) {
        // The wandering pass at the end of a tick takes one draw per visited cell, so the draws
        // are queued anew before each tick.
        w.pushWanderDraws();
        w.tick();
        gametest::expectSpritesAgree(w);
    }
    EXPECT_EQ(w.visibleCells(), (std::vector<int>{cellAt(26, 6), cellAt(27, 6), cellAt(27, 7)}));
    EXPECT_FALSE(w.g().NeedNewPiece);
    w.pushWanderDraws();
    w.tick();
    EXPECT_TRUE(w.g().NeedNewPiece) << "locked where it lay";
    EXPECT_EQ(w.well(2), (Rows{"......O...............",
                               "......OO.............."}));
}

TEST(Fall, HiddenBlocksTravelWithThePieceAndAreNeverRead) {
    Game w;
    w.layOut(50);
    for (int t = 0; t < 27; ++t) {
        w.pushWanderDraws();
        w.tick();
    }
    // Blocks 2 .. 5 have run past the bottom of the board.
    EXPECT_EQ(w.block(1).Cell, cellAt(27, 5));
    // The hidden blocks fall along unchecked: block 4 ends at 28 * 22 + 6 + 1 = 623, while the
    // board stops at 616.
    EXPECT_EQ(w.block(4).Cell, cellAt(28, 6)) << "a row below the board";
    EXPECT_GT(w.block(4).Cell, game::Cells);
    w.pushWanderDraws();
    w.tick();  // the lock reads only block 1's cell
    EXPECT_TRUE(w.occupied(cellAt(27, 5)));
}

TEST(Fall, ABlockAboveAnOccupiedCellStopsThePieceWhicheverBlockItIs) {
    for (int k = 1; k <= 5; ++k) {
        SCOPED_TRACE(k);
        Game w;
        w.layOut(10);
        w.offset(10, 0);
        // A row has 22 cells, so this is the cell right below. The lying bar covers cells 226 to
        // 230, and for k = 1 the obstacle is cell 248.
        w.put(w.block(k).Cell + 22);
        const std::vector<int> before = w.visibleCells();
        w.pushWanderDraws();
        w.tick();
        EXPECT_TRUE(w.g().NeedNewPiece) << "locked";
        for (int n : before) EXPECT_TRUE(w.occupied(n)) << n;
    }
}

// Spawn, fall check and lock all happen in one tick here. The single block appears in cell 6, cell
// 28 beneath it is taken, and the lock in row 0 ends the game before the piece has fallen at all.
TEST(Fall, APieceSpawnedOnTheHeapLocksInItsSpawnTick) {
    Game w;
    w.g().Aids.gameOverBeat = false;  // the table comes at once
    // With the flag left on, the spawn would be a cloud and not the shape in NextShape.
    w.g().CloudBonus = false;
    w.put(cellAt(1, 5));  // right under the single block that NextShape announces
    w.pushOrdinarySpawn(10);
    w.pushWanderDraws();
    w.tick();
    EXPECT_EQ(w.block(1).Cell, 6) << "it did not move";
    EXPECT_TRUE(w.occupied(6));
    EXPECT_FALSE(w.s().TimerSpel->enabled()) << "a lock in the top row ends the game";
    EXPECT_TRUE(w.s().HighPanel->visible());
}

// At level 4 the lock adds 4 + 3 = 7 points, so 1000 becomes 1007, while the caption shows 4 + 1 =
// 5. The number shown is not the number scored.
TEST(Lock, ScoresLevelPlusThreeAndShowsLevelPlusOne) {
    Game w;
    w.setLevel(4);
    w.setScore(1000);
    w.layOut(60, {0, 3, 0, 4, 0});
    w.offset(25, 0);  // the bottom block in the bottom row
    w.s().TimerSpel->setInterval(51);
    w.g().FallInterval = 300;
    w.pushWanderDraws();
    w.tick();
    EXPECT_EQ(w.cues(), Cues{"replay LockThud"});
    EXPECT_EQ(w.score(), 1007);
    EXPECT_EQ(w.s().VisaPoint->caption(), "5");
    EXPECT_EQ(w.s().VisaPoint->left(), w.s().f[3]->left());
    EXPECT_EQ(w.s().VisaPoint->top(), w.s().f[3]->top());
    EXPECT_EQ(w.s().Imagesplat->left(), w.s().f[3]->left());
    EXPECT_EQ(w.s().Imagesplat->top(), w.s().f[3]->top() + 20);
    EXPECT_TRUE(w.s().TimerScore->enabled());
    EXPECT_TRUE(w.g().NeedNewPiece);
    EXPECT_EQ(w.s().TimerSpel->interval(), 300) << "the lock ends the fast drop";
    // Each block went into the cell beneath its sprite, with kind and picture.
    for (int k = 1; k <= 5; ++k) {
        const game::BoardCell& c = w.cell(w.block(k).Cell);
        EXPECT_TRUE(c.Image->visible()) << k;
        EXPECT_EQ(c.Kind, w.block(k).Kind) << k;
        EXPECT_EQ(c.Image->picture(), w.block(k).Image->picture()) << k;
        EXPECT_TRUE(w.block(k).Image->visible()) << "the piece sprites stay until the next spawn";
    }
    // Block 2 was laid out with kind 3, the ball, whose picture is ImgB.
    EXPECT_EQ(w.cell(w.block(2).Cell).Image->picture(), w.s().ImgB->picture());
}

// With L = 3 the lock scores 6. Each full row then raises the level first and scores 100 plus the
// new level, so 104 and 105 follow, 215 in all. The rows are handled one after another, which is
// why shriek, thud and fanfare come twice.
TEST(RowScan, TwoFullRowsAtLevelL) {
    Game w;
    const int L = 3;
    w.setLevel(L);
    w.g().FallInterval = 50;
    // A standing bar of five in column 7, bottom block in row 27, in the
    // gaps of two rows.
    w.layOut(10);
    w.offset(10, 0);
    {
        game::GameContext c = w.ctx();
        game::TurnPiece(c);
    }
    ASSERT_EQ(w.block(1).Shape, 11);
    // The turn leaves block 5 in row 10, so the bar goes down 17 rows and stands in rows 23 to 27.
    w.offset(27 - game::rowOf(w.block(5).Cell), 0);
    ASSERT_EQ(w.block(5).Cell, cellAt(27, 7));
    w.setWell({"O.....................",  // collapses by two rows
               "OOOOOOO.OOOOOOOOOOOOOO",
               "OOOOOOO.OOOOOOOOOOOOOO"});
    // Reading the cues empties the list, so the rattle of the turn does not mix with the sounds of
    // the tick.
    w.cues();
    w.pushWanderDraws();
    w.tick();
    EXPECT_EQ(w.cues(), (Cues{"replay LockThud", "replay RowShriek", "replay LockThud", "play RowFanfare", "replay RowShriek", "replay LockThud", "play RowFanfare"}));
    EXPECT_EQ(w.score(), (L + 3) + (L + 1 + 100) + (L + 2 + 100));
    EXPECT_EQ(w.level(), L + 2);
    EXPECT_EQ(w.g().FallInterval, 40) << "lowered by 10 per row, not below 40";
    EXPECT_EQ(w.s().VisaPoint->caption(), std::to_string(L + 102));
    EXPECT_TRUE(w.g().CloudBonus);
    // The lock sets the timer while FallInterval is still 50; the rows lower it only afterwards.
    EXPECT_EQ(w.s().TimerSpel->interval(), 50) << "the lowered interval waits for the next spawn";
    // The three upper blocks of the bar and the loose block came down two rows.
    EXPECT_EQ(w.well(), gametest::onEmptyBoard({".......O..............",
                                                ".......O..............",
                                                "O......O.............."}));
}

// Row 31 gives 350 - 310 = 40 exactly; rows 32 and 33 would give 30 and 20 and are held at 40. The
// level keeps rising, from 1 to 34.
TEST(RowScan, FallIntervalStopsAtFortyAfterThirtyOneRows) {
    Game w;
    game::GameContext c = w.ctx();
    for (int i = 1; i <= 33; ++i) {
        w.fillRow(27);
        game::clearFullRows(c);
        EXPECT_EQ(w.g().FallInterval, std::max(40, 350 - 10 * i)) << i;
    }
    EXPECT_EQ(w.level(), 34);
}

TEST(RowScan, ClearingTheBottomRowMovesCells23To594DownAndTheTopRowStays) {
    Game w;
    // A pattern with blocks of every kind above the bottom row.
    std::vector<int> filled;
    // This pattern never fills a whole row, so row 27 is the only one cleared.
    for (int n = 1; n <= 594; ++n)
        if (n % 7 == 0 || n % 11 == 3) {
            w.put(n, n % 5);
            filled.push_back(n);
        }
    w.fillRow(27);
    game::GameContext c = w.ctx();
    game::clearFullRows(c);
    std::vector<bool> expected(617, false);
    std::vector<int> expectedKind(617, 0);
    for (int n : filled) {
        // Cell 14 in the top row stays, cell 28 moves to 50 and cell 588 to 610. Nothing comes
        // down into row 1, cells 23 to 44, which is left empty.
        const int to = n <= 22 ? n : n + 22;
        expected[static_cast<std::size_t>(to)] = true;
        expectedKind[static_cast<std::size_t>(to)] = n % 5;
    }
    for (int n = 1; n <= 616; ++n) {
        ASSERT_EQ(w.occupied(n), expected[static_cast<std::size_t>(n)]) << n;
        if (expected[static_cast<std::size_t>(n)]) {
            ASSERT_EQ(w.cell(n).Kind, expectedKind[static_cast<std::size_t>(n)]) << n;
            // The kind is worked out again from the cell the block came from: cell 50 was 28, and
            // 28 % 5 = 3. Where kindPicture yields no picture, the block shows b[2].
            const ui::Picture p = game::kindPicture(w.s(), n > 22 ? (n - 22) % 5 : n % 5);
            ASSERT_EQ(w.cell(n).Image->picture(), p ? p : w.s().b[2]->picture()) << n;
        } else {
            ASSERT_EQ(w.cell(n).Kind, 0) << n;
        }
    }
}

// Cell 3 in the top row must not drop to 25, and cell 100 lies below the cleared row. The row
// still counts for the level.
TEST(RowScan, ClearingRowOneMovesNothing) {
    Game w;
    w.put(3);
    w.put(100);
    w.fillRow(1);
    game::GameContext c = w.ctx();
    game::clearFullRows(c);
    for (int n = 1; n <= 616; ++n) EXPECT_EQ(w.occupied(n), n == 3 || n == 100) << n;
    EXPECT_EQ(w.level(), 2);
}

TEST(RowScan, AFullRubbleRowGoesAtTheFirstLock) {
    Game w(false);
    for (int n = 0; n < 3 * game::Columns; ++n) w.random.push(8);  // rows 24 .. 26 empty
    for (int n = 0; n < game::Columns; ++n) w.random.push({0, 0});  // row 27 of plain b2 blocks
    w.key(ui::vk::F1);
    ASSERT_TRUE(game::rowIsFull(w.g(), 27));
    w.layOut(50);
    // Cell 578 has the full row right beneath it, so the piece cannot fall and locks in the one
    // tick that follows.
    w.offset(26, 0);  // right above the full row
    w.pushWanderDraws();
    w.tick();
    EXPECT_EQ(w.level(), 2);
    EXPECT_EQ(w.score(), (1 + 3) + (2 + 100));
    EXPECT_TRUE(w.g().CloudBonus);
    EXPECT_EQ(w.well(2), (Rows{"......................",
                               ".....O................"}))
        << "the locked block came down into the cleared row";
}

// Block 1 locks first, in cell 7 of row 0, and ends the game before blocks 2 to 5 are written. The
// same tick then goes on to lock them, clear row 1 and let the wanderers draw. At level 2 the lock
// gives 5 points and the row 103, so the score ends at 108.
TEST(GameOver, ALockInTheTopRowEndsTheGameOnceAndTheRestStillRuns) {
    Game w;
    w.setLevel(2);
    // Code 20 locks at once: block 2 rests on cell 51. Blocks 2 .. 5 then
    // complete row 1.
    w.put(51);
    w.fillRow(1, {6, 7, 8, 9});
    w.layOut(20);
    std::vector<std::string> atEndGame;
    // Built by hand so that the callback for the end of the game can note the captions and look at
    // the board at the moment it is called.
    game::GameContext c{w.g(), w.s(), w.audio, w.random, [&] {
                            atEndGame.push_back(w.s().Point->caption() + "/" + w.s().LevelText->caption());
                            for (int k = 2; k <= 5; ++k) EXPECT_FALSE(w.occupied(w.block(k).Cell)) << k;
                        }};
    w.pushWanderDraws();
    game::tick(c);
    EXPECT_EQ(atEndGame, std::vector<std::string>{"5/2"}) << "once, after the lock's points, before the row's";
    EXPECT_EQ(w.cues(), (Cues{"replay LockThud", "stop GameMusic", "replay GameOverSting", "replay RowShriek", "replay LockThud", "play RowFanfare"}));
    EXPECT_EQ(w.level(), 3);
    EXPECT_EQ(w.score(), 5 + 103);
    EXPECT_FALSE(w.s().TimerSpel->enabled());
    EXPECT_EQ(w.s().TimerSpel->interval(), 1000);
    EXPECT_TRUE(w.s().TimerStartMusic->enabled());
    EXPECT_FALSE(w.g().NeedNewPiece);
    EXPECT_TRUE(w.g().CloudBonus);
    EXPECT_TRUE(w.occupied(7)) << "block 1 locked in the top row";
    EXPECT_EQ(w.random.remaining(), 0u) << "the wandering blocks still drew";
}

// The bar locks in cells 6 to 10, all in the top row. Row 1 is full as well and is cleared in the
// same tick, so more cues follow and only the first three are compared in order.
TEST(GameOver, ManyBlocksInTheTopRowEndTheGameOnce) {
    Game w;
    w.fillRow(1, {});
    w.layOut(10);
    w.pushWanderDraws();
    game::GameContext c = w.ctx();
    game::tick(c);
    EXPECT_EQ(w.endGames, 1);
    const Cues cues = w.cues();
    ASSERT_GE(cues.size(), 3u);
    EXPECT_EQ(Cues(cues.begin(), cues.begin() + 3), (Cues{"replay LockThud", "stop GameMusic", "replay GameOverSting"}));
    EXPECT_EQ(std::count(cues.begin(), cues.end(), "replay GameOverSting"), 1);
    for (int n = 6; n <= 10; ++n) EXPECT_TRUE(w.occupied(n)) << n;
    EXPECT_TRUE(w.s().HighPanel->visible());
}

TEST(GameOver, ThroughTheWindowTimer) {
    Game w;
    w.g().Aids.gameOverBeat = false;  // the table comes at once
    w.random.setFallback(0);  // the wandering draws and whatever the other timers draw
    // The gap in column 0 keeps row 1 from being cleared, while cells 29 to 31 beneath the piece
    // are taken.
    w.fillRow(1, {0});
    w.layOut(30);
    w.advance(350);
    EXPECT_TRUE(w.s().HighPanel->visible());
    EXPECT_FALSE(w.s().TimerSpel->enabled());
    w.advance(5000);  // no tick runs any more: the board stays as it froze
    for (int n = 7; n <= 9; ++n) EXPECT_TRUE(w.occupied(n));
    EXPECT_EQ(w.block(2).Cell, 7);
    EXPECT_FALSE(w.g().NeedNewPiece);
}

}  // namespace
