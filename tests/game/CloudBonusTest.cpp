// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include "GameFixture.h"
#include "game/CloudBonus.h"
#include "game/Tick.h"

namespace {

using game::cellAt;
using game::Columns;
using gametest::Game;
using Cues = std::vector<std::string>;

// The cloud-bonus piece in play, moved down by `rows`: its blocks 1, 3 and 5
// in columns 5, 7 and 9 of rows 2, 3 and 0 plus `rows`.
void cloudAt(Game& w, int rows) {
    // After this, block 1 is in row 2, block 3 in row 3 and block 5 in row 0, and the offset adds
    // to each.
    w.layOut(0);
    w.offset(rows, 0);
}

// Kinds 0, 1, 3 and 4 touch only the eaten cell; kind 2 changes a whole row and has its own test
// below. Kind 1 is the odd one: the block is used up, yet the cell stays and gives nothing.
TEST(CloudEating, EachKindHasItsEffect) {
    const struct {
        int kind;
        bool cellStays;
        int points;
        const char* popup;  // nullptr: no pop-up
    } cases[] = {
        {0, false, 50, "50"}, {1, true, 0, nullptr}, {3, false, 500, "500"}, {4, false, 100, "100"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        Game w;
        // A score that is not zero shows that the points are added, not set.
        w.setScore(10);
        cloudAt(w, 10);
        // Adding Columns goes one row down in the same column. With block 1 in row 12, the eaten
        // cell is in row 13.
        const int eaten = w.block(1).Cell + Columns;
        w.put(eaten, c.kind);
        const ui::Picture before = w.cell(eaten).Image->picture();
        w.pushWanderDraws();
        w.tick();
        EXPECT_EQ(w.cues(), Cues{"replay EatCrunch"});
        EXPECT_EQ(w.occupied(eaten), c.cellStays);
        EXPECT_EQ(w.cell(eaten).Kind, c.kind) << "an eaten cell keeps its old kind";
        EXPECT_EQ(w.cell(eaten).Image->picture(), before);
        EXPECT_EQ(w.score(), 10 + c.points);
        if (c.popup) {
            EXPECT_EQ(w.s().VisaPoint->caption(), c.popup);
            EXPECT_EQ(w.s().VisaPoint->left(), game::leftOf(eaten));
            EXPECT_EQ(w.s().VisaPoint->top(), game::topOf(eaten));
            EXPECT_TRUE(w.s().TimerScore->enabled());
        } else {
            EXPECT_FALSE(w.s().TimerScore->enabled());
        }
        EXPECT_FALSE(w.block(1).Image->visible()) << "the eating block vanishes";
        // Blocks 3 and 5 are still visible, so the bonus piece stays in play and no new piece is
        // asked for.
        EXPECT_TRUE(w.g().CloudBonus);
        EXPECT_FALSE(w.g().NeedNewPiece);
        // The other blocks fell on in the same tick.
        EXPECT_EQ(w.block(3).Cell, cellAt(14, 7));
        EXPECT_EQ(w.block(5).Cell, cellAt(11, 9));
        EXPECT_TRUE(w.block(3).Image->visible());
    }
}

TEST(CloudEating, KindTwoTurnsTheWholeRowToStoneWhichGoesAtTheNextLock) {
    Game w;
    cloudAt(w, 10);
    const int eaten = w.block(3).Cell + Columns;
    const int row = game::rowOf(eaten);
    w.put(eaten, game::KindChequer);
    // A cell of another kind in the same row must turn to stone too, as must the empty ones.
    w.put(cellAt(row, 0), game::KindBall);
    w.put(cellAt(row + 1, 3));
    w.pushWanderDraws();
    w.tick();
    for (int column = 0; column < Columns; ++column) {
        const game::BoardCell& c = w.cell(cellAt(row, column));
        EXPECT_TRUE(c.Image->visible()) << column;
        EXPECT_EQ(c.Kind, game::KindStone) << column;
        EXPECT_EQ(c.Image->picture(), w.s().ImgS->picture()) << column;
    }
    EXPECT_TRUE(w.occupied(cellAt(row + 1, 3))) << "only that row";
    // The row is now full but is not cleared or rewarded in this tick; that waits for a piece to
    // lock.
    EXPECT_EQ(w.score(), 0);
    EXPECT_FALSE(w.s().TimerScore->enabled());

    // An ordinary piece that locks anywhere clears it, with a row's reward.
    w.layOut(50);
    // The single block now stands in row 27, the bottom one, so the next tick locks it.
    w.offset(27, 0);
    w.pushWanderDraws();
    w.tick();
    EXPECT_EQ(w.level(), 2);
    EXPECT_EQ(w.score(), 4 + 102);
    EXPECT_FALSE(w.occupied(cellAt(row, 0))) << "the row came down from above: empty";
}

TEST(CloudEating, TwoBlocksLandingInOneTickEachEatAndTheLastPopUpStays) {
    Game w;
    cloudAt(w, 10);
    w.put(w.block(1).Cell + Columns, game::KindBall);
    w.put(w.block(3).Cell + Columns, game::KindPlain);
    w.pushWanderDraws();
    w.tick();
    EXPECT_EQ(w.cues(), (Cues{"replay EatCrunch", "replay EatCrunch"}));
    // 500 for the ball under block 1 and 50 for the plain cell under block 3.
    EXPECT_EQ(w.score(), 550);
    // Both share one label, and block 3 is handled after block 1, so its 50 replaces the 500.
    EXPECT_EQ(w.s().VisaPoint->caption(), "50");
    EXPECT_FALSE(w.block(1).Image->visible());
    EXPECT_FALSE(w.block(3).Image->visible());
    EXPECT_TRUE(w.block(5).Image->visible());
}

TEST(CloudBonusPiece, ABlockReachingTheBottomRowVanishesWithoutPoints) {
    Game w;
    cloudAt(w, 23);  // block 3 at row 26
    w.pushWanderDraws();
    w.tick();  // block 3 falls into the bottom row
    // Reaching the bottom row does not remove a block; the tick after does.
    EXPECT_TRUE(w.block(3).Image->visible());
    w.pushWanderDraws();
    w.tick();
    EXPECT_FALSE(w.block(3).Image->visible());
    EXPECT_EQ(w.score(), 0);
    EXPECT_EQ(w.cues(), Cues{});
    EXPECT_TRUE(w.block(1).Image->visible());
    EXPECT_EQ(w.block(1).Cell, cellAt(27, 5)) << "the rest fell on";
}

TEST(CloudBonusPiece, ABottomRowBlockTestedLaterLetsABlockOnTheHeapFallThrough) {
    Game w;
    // Block 1 over an occupied cell, block 3 (tested after it) in the bottom row.
    cloudAt(w, 24);
    // Block 1 is in row 26 and block 3 in row 27, so this cell is in the bottom row.
    const int under1 = w.block(1).Cell + Columns;
    w.put(under1);
    w.pushWanderDraws();
    w.tick();
    EXPECT_EQ(w.cues(), Cues{}) << "nothing eaten this tick";
    // Block 3 leaving through the bottom row lets the whole piece fall, so block 1 ends up sharing
    // a cell with the heap, which is neither eaten nor changed.
    EXPECT_TRUE(w.occupied(under1));
    EXPECT_EQ(w.block(1).Cell, under1) << "block 1 moved onto the occupied cell";
    EXPECT_FALSE(w.block(3).Image->visible());
}

TEST(CloudBonusPiece, WhenTheLastBlockVanishesInTheBottomRowTheNextTickSpawns) {
    Game w;
    cloudAt(w, 0);
    // With blocks 1 and 5 hidden, block 3 is the last visible one, and its going ends the bonus
    // piece.
    w.block(1).Image->hide();
    w.block(5).Image->hide();
    w.offset(24, 0);  // block 3 in the bottom row
    w.pushWanderDraws();
    w.tick();
    EXPECT_TRUE(w.g().NeedNewPiece) << "the same tick";
    EXPECT_FALSE(w.g().CloudBonus);
    EXPECT_FALSE(w.g().NeedNewPiece && w.g().CloudBonus);
}

// Unlike a block lost in the bottom row, a last block that eats does not end the piece in the same
// tick. The first tick eats and moves the hidden piece, the second asks for a new one, and the
// third brings it.
TEST(CloudBonusPiece, WhenTheLastBlockEatsTheHiddenPieceFallsOnceMoreThenSpawns) {
    Game w;
    cloudAt(w, 10);
    w.block(1).Image->hide();
    w.block(5).Image->hide();
    const int cellBefore = w.block(3).Cell;
    w.put(cellBefore + Columns);
    w.pushWanderDraws();
    w.tick();
    EXPECT_FALSE(w.block(3).Image->visible());
    EXPECT_EQ(w.block(3).Cell, cellBefore + Columns) << "the hidden piece fell";
    EXPECT_FALSE(w.g().NeedNewPiece);
    EXPECT_TRUE(w.g().CloudBonus);
    w.pushWanderDraws();
    w.tick();
    EXPECT_TRUE(w.g().NeedNewPiece);
    EXPECT_FALSE(w.g().CloudBonus);
    w.pushOrdinarySpawn(20);
    w.pushWanderDraws();
    w.tick();
    EXPECT_EQ(w.block(1).Shape, 50);
}

// The cap only ever shortens the interval: 350 and 151 become 150, while a faster game, or a fast
// drop at 51, keeps its own pace.
TEST(CloudBonusPiece, TheTickIsCappedAt150Ms) {
    const struct {
        int interval, expected;
    } cases[] = {{350, 150}, {151, 150}, {150, 150}, {100, 100}, {51, 51}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.interval);
        Game w;
        // Five rows down there is neither heap nor floor near, so the tick is a plain fall.
        cloudAt(w, 5);
        w.s().TimerSpel->setInterval(c.interval);
        w.pushWanderDraws();
        w.tick();
        EXPECT_EQ(w.s().TimerSpel->interval(), c.expected);
    }
}

}  // namespace
