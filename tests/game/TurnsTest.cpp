// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include "GameFixture.h"
#include "game/Turns.h"

namespace {

using gametest::Game;
using Cues = std::vector<std::string>;

// Each cycle of turn states with the look of the piece in every state.
struct State {
    // The value block 1 holds in Shape. Rounded down to a multiple of ten it gives the code of the
    // layout, so 112 belongs to 110.
    int state;
    // Digits are block numbers, a dot is an empty cell and a slash starts the next row. Hidden
    // blocks do not appear, so code 80 reads "2 3".
    const char* drawing;
};
// The states stand in turn order, and the last one turns back into the first.
const struct Cycle {
    int code;
    std::vector<State> states;
    // Counted downwards, so -1 means one row higher than at the start.
    int rowsAfterCycle;  // where a full cycle leaves the piece
} Cycles[] = {
    {10, {{10, "1 2 3 4 5"}, {11, "1 / 2 / 3 / 4 / 5"}}, 0},
    {20,
     {{20, "1 . . . / 2 3 4 5"}, {22, "2 1 / 3 . / 4 . / 5 ."}, {23, "5 4 3 2 / . . . 1"}, {24, ". 5 / . 4 / . 3 / 1 2"}},
     -1},
    {30, {{30, "2 3 4"}, {31, "2 / 3 / 4"}}, 0},
    {70,
     {{70, "2 3 4 5 / 1 . . ."}, {72, "2 . / 3 . / 4 . / 5 1"}, {73, ". . . 1 / 5 4 3 2"}, {74, "1 5 / . 4 / . 3 / . 2"}},
     -1},
    {80, {{80, "2 3"}, {81, "2 / 3"}}, 0},
    {90, {{90, "1 . / 2 3"}, {92, "2 1 / 3 ."}, {93, "3 2 / . 1"}, {94, ". 3 / 1 2"}}, -1},
    {100,
     {{100, ". 4 / 2 3 / 1 . / 5 ."}, {102, "4 2 . . / . 3 1 5"}, {103, ". 5 / . 1 / 3 2 / 4 ."}, {104, "5 1 3 . / . . 2 4"}},
     1},
    {110, {{110, "1 . / 2 3 / 4 ."}, {112, "4 2 1 / . 3 ."}, {113, ". 4 / 3 2 / . 1"}, {114, ". 3 . / 1 2 4"}}, -1},
};

// Each state number occurs once in the table, so the first match is the only one. A state that is
// not listed gives nullptr.
const char* drawingOf(int state) {
    for (const Cycle& c : Cycles)
        for (const State& s : c.states)
            if (s.state == state) return s.drawing;
    return nullptr;
}

// Calls TurnPiece directly, without a tick, so the piece turns but does not fall.
void turn(Game& w) {
    game::GameContext c = w.ctx();
    game::TurnPiece(c);
}

// The piece of `code` turned into `state` in the middle of the board.
void pieceInState(Game& w, int code, int state) {
    w.layOut(code);
    // Ten rows down the piece has room on all sides, so the edges of the board do not refuse the
    // turns that follow.
    w.offset(10, 0);
    // No cycle has more than four states, so three turns reach any of them. The limit ends the
    // loop if a turn is refused, and the assertion then reports it.
    for (int i = 0; i < 4 && w.block(1).Shape != state; ++i) turn(w);
    ASSERT_EQ(w.block(1).Shape, state);
    // Reading the cues empties the list, so the caller sees only those of its own turn.
    w.cues();
}

// What a refused turn must leave alone: the cells and sprite positions of all five blocks, hidden
// ones included, and the turn state. The defaulted comparison covers all three fields.
struct Snapshot {
    std::vector<int> cells;
    std::vector<std::pair<int, int>> sprites;
    int state;
    bool operator==(const Snapshot&) const = default;
};
Snapshot snapshot(Game& w) {
    Snapshot s;
    for (int k = 1; k <= 5; ++k) {
        s.cells.push_back(w.block(k).Cell);
        s.sprites.emplace_back(w.block(k).Image->left(), w.block(k).Image->top());
    }
    s.state = w.block(1).Shape;
    return s;
}

TEST(Turns, EveryStateTurnsIntoTheLookOfItsNextStateAndFullCyclesComeBack) {
    for (const Cycle& cycle : Cycles) {
        SCOPED_TRACE(cycle.code);
        Game w;
        w.layOut(cycle.code);
        w.offset(10, 0);
        const std::vector<int> start = w.visibleCells();
        for (std::size_t i = 0; i < cycle.states.size(); ++i) {
            const State& now = cycle.states[i];
            // The modulo leads the last state back to the first: with four states, (3 + 1) % 4 =
            // 0.
            const State& next = cycle.states[(i + 1) % cycle.states.size()];
            SCOPED_TRACE(now.state);
            EXPECT_EQ(gametest::drawing(w), now.drawing);
            // Hidden sprites stay where they are.
            std::vector<std::pair<int, int>> hidden;
            for (int k = 1; k <= 5; ++k)
                if (!w.block(k).Image->visible()) hidden.emplace_back(w.block(k).Image->left(), w.block(k).Image->top());
            turn(w);
            EXPECT_EQ(w.cues(), Cues{"replay TurnRattle"});
            EXPECT_EQ(w.block(1).Shape, next.state);
            EXPECT_EQ(gametest::drawing(w), next.drawing);
            gametest::expectSpritesAgree(w);
            std::vector<std::pair<int, int>> hiddenAfter;
            for (int k = 1; k <= 5; ++k)
                if (!w.block(k).Image->visible())
                    hiddenAfter.emplace_back(w.block(k).Image->left(), w.block(k).Image->top());
            EXPECT_EQ(hiddenAfter, hidden);
            for (int k = 2; k <= 5; ++k) EXPECT_EQ(w.block(k).Shape, cycle.code) << "only block 1 keeps the state";
        }
        std::vector<int> expected = start;
        // A row is 22 cells, so -1 lowers each cell number by 22 and the piece has climbed one
        // row. Code 100 sinks by one row instead. The columns come back unchanged.
        for (int& n : expected) n += game::Columns * cycle.rowsAfterCycle;
        EXPECT_EQ(w.visibleCells(), expected);
    }
}

// The lying bar covers cells 226 to 230. Block 5 goes to the middle cell 228 and the others stack
// above it, up to block 1 in 228 - 88 = 140.
TEST(Turns, TheBarOfFiveStandsOnTheColumnOfItsMiddleBlock) {
    Game w;
    w.layOut(10);
    w.offset(10, 0);
    const int middle = w.block(3).Cell;
    turn(w);
    EXPECT_EQ(w.block(5).Cell, middle);
    EXPECT_EQ(w.block(1).Cell, middle - 4 * game::Columns) << "four rows up";
}

TEST(Turns, ShapesWithoutTurnStatesDoNotTurn) {
    // Code 0 is the cloud piece. For these codes findTurn has no rule, so the turn must end
    // without moving a block or playing a cue.
    for (int code : {40, 50, 60, 0}) {
        SCOPED_TRACE(code);
        Game w;
        w.layOut(code);
        w.offset(10, 0);
        const Snapshot before = snapshot(w);
        turn(w);
        EXPECT_EQ(snapshot(w), before);
        EXPECT_EQ(w.cues(), Cues{});
        EXPECT_EQ(game::findTurn(code), nullptr);
    }
}

TEST(Turns, LeftGuardsHoldBetweenTheirEndsIncluded) {
    for (const game::TurnRule& rule : game::TurnRules) {
        // A leftSprite of 0 marks a rule without a left guard, as blocks are numbered from 1.
        if (rule.leftSprite == 0) continue;
        // Both ends of the range and one column, 20 pixels, beyond each, so a guard that is off by
        // one column at either end is noticed.
        for (int left : {rule.leftMin - 20, rule.leftMin, rule.leftMax, rule.leftMax + 20}) {
            SCOPED_TRACE(rule.state);
            SCOPED_TRACE(left);
            Game w;
            pieceInState(w, rule.state / 10 * 10, rule.state);
            // The pixel distance from the guarded sprite to its trial place, divided by 20, is the
            // number of columns to move the whole piece.
            w.offset(0, (left - w.block(rule.leftSprite).Image->left()) / 20);
            bool fits = true;
            for (int k = 1; k <= 5; ++k)
                if (w.block(k).Image->visible() && (w.block(k).Image->left() < 0 || w.block(k).Image->left() > 420))
                    fits = false;
            // A piece rightly placed has every block between the walls, and
            // so the cells agree with the sprites.
            if (!fits) continue;
            const Snapshot before = snapshot(w);
            turn(w);
            const bool allowed = left >= rule.leftMin && left <= rule.leftMax;
            if (allowed) {
                EXPECT_EQ(w.block(1).Shape, rule.next);
                EXPECT_EQ(gametest::drawing(w), drawingOf(rule.next)) << "no wrap at the walls";
            } else {
                EXPECT_EQ(snapshot(w), before);
                EXPECT_EQ(w.cues(), Cues{});
            }
        }
    }
}

// The guards keep turns that rise from leaving through the top. The lying bar lifts block 1 by
// four rows: from row 4 it reaches row 0, from row 3 it would end above the board. In column 5
// those rows are cells 94 and 72, on either side of the limit 88.
TEST(Turns, CellGuardsHoldFromTheirNumberOn) {
    const struct {
        int state;
        int row;  // of the guarded block
        bool allowed;
    } cases[] = {
        {10, 3, false}, {10, 4, true},  // block 1 below 88: rows 0 .. 3
        {20, 1, false}, {20, 2, true}, {22, 1, false}, {22, 2, true}, {30, 1, false}, {30, 2, true},
        {70, 2, false}, {70, 3, true},  {80, 1, false}, {80, 2, true}, {90, 1, false}, {90, 2, true},
        {100, 2, false}, {100, 3, true}, {110, 1, false}, {110, 2, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.state);
        SCOPED_TRACE(c.row);
        Game w;
        pieceInState(w, c.state / 10 * 10, c.state);
        const game::TurnRule* rule = game::findTurn(c.state);
        ASSERT_NE(rule, nullptr);
        // The guard looks at one block only, the rule's cellBlock, so the piece is moved until
        // that block lies in the row of the case.
        w.offset(c.row - game::rowOf(w.block(rule->cellBlock).Cell), 0);
        const Snapshot before = snapshot(w);
        turn(w);
        if (c.allowed)
            EXPECT_EQ(w.block(1).Shape, rule->next);
        else
            EXPECT_EQ(snapshot(w), before);
    }
}

TEST(Turns, AnOccupiedDestinationRefusesTheTurnCellsPassedOverDoNot) {
    for (const game::TurnRule& rule : game::TurnRules) {
        SCOPED_TRACE(rule.state);
        // Where the turn takes the blocks on an empty board.
        Game probe;
        // The probe turns on an empty board to learn the destination cells, which the trials below
        // then fill one at a time.
        pieceInState(probe, rule.state / 10 * 10, rule.state);
        const std::vector<int> from = probe.visibleCells();
        turn(probe);
        const std::vector<int> to = probe.visibleCells();
        ASSERT_EQ(probe.block(1).Shape, rule.next);
        for (int n : to) {
            SCOPED_TRACE(n);
            Game w;
            pieceInState(w, rule.state / 10 * 10, rule.state);
            // Some destinations are cells the piece itself lies on: block 5 of the lying bar ends
            // where block 3 was. A board block there refuses the turn as well.
            w.put(n);
            const Snapshot before = snapshot(w);
            turn(w);
            EXPECT_EQ(snapshot(w), before);
            EXPECT_EQ(w.cues(), Cues{});
        }
        // Every other cell around the piece may be occupied.
        Game w;
        pieceInState(w, rule.state / 10 * 10, rule.state);
        // This area reaches around the piece before and after the turn. All of it is filled except
        // the cells the piece leaves and those it enters, so a check of the cells in between would
        // refuse the turn and fail the test.
        for (int row = 5; row <= 16; ++row)
            for (int column = 0; column < 15; ++column) {
                const int n = game::cellAt(row, column);
                if (std::find(to.begin(), to.end(), n) == to.end() && std::find(from.begin(), from.end(), n) == from.end())
                    w.put(n);
            }
        turn(w);
        EXPECT_EQ(w.visibleCells(), to);
    }
}

TEST(Turns, NoTurnLeavesTheBoardWherePlacedAnywhere) {
    // Every state at every place where it fits on the board: the turn either
    // changes nothing or gives the next look with every block on the board.
    for (const game::TurnRule& rule : game::TurnRules) {
        SCOPED_TRACE(rule.state);
        Game w;
        pieceInState(w, rule.state / 10 * 10, rule.state);
        const Snapshot home = snapshot(w);
        int allowed = 0, refused = 0;
        // The offsets run past the edges of the board, so places right at the edges are tried too;
        // those outside are dropped by the fits check.
        for (int dr = -14; dr <= 18; ++dr)
            for (int dc = -12; dc <= 16; ++dc) {
                // Back home, then to the trial place.
                for (int k = 1; k <= 5; ++k) {
                    // Cells and sprites are written back one by one, since an allowed turn has
                    // rearranged the blocks and moving the piece as a whole would not restore its
                    // shape.
                    w.block(k).Cell = home.cells[static_cast<std::size_t>(k - 1)];
                    w.block(k).Image->setPosition(home.sprites[static_cast<std::size_t>(k - 1)].first,
                                                  home.sprites[static_cast<std::size_t>(k - 1)].second);
                }
                w.block(1).Shape = home.state;
                w.offset(dr, dc);
                bool fits = true;
                for (int k = 1; k <= 5; ++k) {
                    const ui::Image& i = *w.block(k).Image;
                    // The last column starts at 21 * 20 = 420 and the last row at 27 * 20 = 540.
                    // Hidden blocks may lie outside, as they do in play.
                    if (i.visible() && (i.left() < 0 || i.left() > 420 || i.top() < 0 || i.top() > 540)) fits = false;
                }
                if (!fits) continue;
                const Snapshot before = snapshot(w);
                turn(w);  // an off-board read would throw here
                // An allowed turn always changes the state, so an unchanged Shape means a refusal.
                if (w.block(1).Shape == rule.state) {
                    ASSERT_EQ(snapshot(w), before);
                    ++refused;
                } else {
                    ++allowed;
                    ASSERT_EQ(gametest::drawing(w), drawingOf(rule.next)) << dr << "," << dc;
                    for (int n : w.visibleCells()) ASSERT_TRUE(game::onBoard(n));
                    gametest::expectSpritesAgree(w);
                }
                w.cues();
            }
        // Both counts must be above zero, or the sweep would have tested only one of the two
        // outcomes.
        EXPECT_GT(allowed, 0);
        EXPECT_GT(refused, 0);
    }
}

TEST(Turns, TurnsThatWouldLeaveTheBoardAreRefused) {
    // Near the bottom, and state 73 with block 1 in cell 44 (row 1, column 21).
    const struct {
        int state;
        int block;  // placed so that this block ...
        int cell;   // ... lies in this cell
    } cases[] = {
        {74, 2, game::cellAt(27, 10)},  {92, 3, game::cellAt(27, 10)}, {102, 3, game::cellAt(27, 10)},
        {104, 2, game::cellAt(27, 10)}, {112, 3, game::cellAt(27, 10)}, {114, 1, game::cellAt(27, 10)},
        {81, 3, game::cellAt(27, 10)},  {73, 1, 44},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.state);
        Game w;
        pieceInState(w, c.state / 10 * 10, c.state);
        const int delta = c.cell - w.block(c.block).Cell;
        // Rows and columns are moved separately, so that the sprites, placed by pixels, stay in
        // step with the cell numbers.
        w.offset(game::rowOf(c.cell) - game::rowOf(w.block(c.block).Cell),
                 game::columnOf(c.cell) - game::columnOf(w.block(c.block).Cell));
        ASSERT_EQ(w.block(c.block).Cell - c.cell, 0) << delta;
        gametest::expectSpritesAgree(w);
        const Snapshot before = snapshot(w);
        turn(w);
        EXPECT_EQ(snapshot(w), before);
        EXPECT_EQ(w.cues(), Cues{});
        // Moved away from the edge, the same turn is allowed: the guards hold.
        const int away = c.cell == 44 ? 1 : -1;
        bool turned = false;
        // Moves one row and tries again, up to four times, so the refusal is shown to come from
        // the edge and not from the state.
        for (int i = 0; i < 4 && !turned; ++i) {
            w.offset(away, 0);
            turn(w);
            turned = w.block(1).Shape != c.state;
        }
        EXPECT_TRUE(turned);
    }
}

// A standing bar of two lies down one row below its lower block. That is why state 81 is refused
// with block 3 in row 27, yet must be allowed with it in row 26.
TEST(Turns, StandingBarsOfThreeAndTwoLieBackDownIntoTheCellsTheyCameFrom) {
    for (int code : {30, 80}) {
        SCOPED_TRACE(code);
        Game w;
        w.layOut(code);
        w.offset(27, 0);  // lying in the bottom row
        const std::vector<int> lying = w.visibleCells();
        turn(w);
        // The last visible block is the lower end of the standing bar. The bar of three stands in
        // rows 25 to 27, the bar of two in rows 25 and 26.
        EXPECT_EQ(game::rowOf(w.visibleCells().back()), code == 30 ? 27 : 26);
        turn(w);
        EXPECT_EQ(w.visibleCells(), lying) << "back into the same cells, on the board";
    }
}

}  // namespace
