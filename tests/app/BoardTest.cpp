// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include "GameWindow.h"

namespace {

using apptest::GameWindow;

// The rubble fills the four bottom rows, from cell 529 on.
constexpr int kFirstRubbleCell = game::cellAt(game::Rows - 4, 0);

// A board filled at its first, middle and last cell must come out empty, with the starting values
// set and no random number used.
TEST(NewGame, WithTheTitleMusicTimerRunningDrawsNothingAndEmptiesTheBoard) {
    GameWindow w;
    for (int n : {1, 300, 616}) {
        w.g().cell(n).Image->show();
        w.g().cell(n).Kind = 3;
    }
    // Counted after the window is set up, so that only the draws of NewGame itself are compared.
    const long long draws = w.random.draws();
    w.main->NewGame();
    EXPECT_EQ(w.random.draws(), draws);
    for (int n = 1; n <= game::Cells; ++n) {
        ASSERT_FALSE(w.occupied(n)) << n;
        ASSERT_EQ(w.g().cell(n).Kind, 0) << n;
    }
    EXPECT_TRUE(w.g().NeedNewPiece);
    EXPECT_TRUE(w.g().CloudBonus);
    EXPECT_EQ(w.g().NextShape, 50);
    EXPECT_EQ(w.g().FallInterval, 350);
    EXPECT_EQ(w.g().ScareEffect, 0);
}

// Each row of the table scripts one cell. With draws 0 and 0, a is 1 and the cell gets b[2] and
// kind 0; with 7 and 3, a is 8 and the kind draw picks ImgB and kind 3; a draw of 8 makes a 9 and
// leaves the cell empty.
TEST(NewGame, LaysRubbleFromTheScriptedDraws) {
    GameWindow w;
    w.g().cell(100).Image->show();  // left over from an earlier game
    // From the first rubble cell on: a = draw + 1, then (for a filled cell) the kind draw.
    const struct {
        int aDraw;
        int kDraw;  // -1: no kind draw (the cell stays empty)
        bool filled;
        int picture;  // b number, or -1 for ImgS, -2 ImgC, -3 ImgB
        int kind;
    } cells[] = {
        {0, 0, true, 2, 0},  {1, 5, true, 3, 0},  {2, 19, true, 3, 0}, {3, 0, true, 4, 0},  {4, 0, true, 4, 0},
        {5, 0, true, 5, 0},  {6, 0, true, 5, 0},  {7, 4, true, 5, 0},  {8, -1, false, 0, 0}, {9, -1, false, 0, 0},
        {0, 1, true, -1, 1}, {3, 2, true, -2, 2}, {7, 3, true, -3, 3},
    };
    for (const auto& c : cells) {
        w.random.push(c.aDraw);
        // An empty cell takes no second draw; pushing one would shift the script for the cells
        // after it.
        if (c.kDraw >= 0) w.random.push(c.kDraw);
    }
    w.random.setFallback(8);  // the rest stays empty
    w.key(ui::vk::F1);

    EXPECT_FALSE(w.occupied(100));
    for (int n = 1; n < kFirstRubbleCell; ++n) ASSERT_FALSE(w.occupied(n)) << n;
    const scene::Scene& s = w.s();
    for (std::size_t i = 0; i < std::size(cells); ++i) {
        const auto& c = cells[i];
        // The first row lands on cell 529, the thirteenth on 541.
        const int n = kFirstRubbleCell + static_cast<int>(i);
        SCOPED_TRACE(n);
        EXPECT_EQ(w.occupied(n), c.filled);
        // Picture and kind in the table are only fillers for an empty cell.
        if (!c.filled) continue;
        const ui::Picture expected = c.picture == -1   ? s.ImgS->picture()
                                     : c.picture == -2 ? s.ImgC->picture()
                                     : c.picture == -3 ? s.ImgB->picture()
                                                       : s.b[static_cast<std::size_t>(c.picture)]->picture();
        EXPECT_EQ(w.g().cell(n).Image->picture(), expected);
        EXPECT_EQ(w.g().cell(n).Kind, c.kind);
    }
    // From cell 542 to 616 the fallback draw decides, and it leaves them empty.
    for (int n = kFirstRubbleCell + static_cast<int>(std::size(cells)); n <= game::Cells; ++n) ASSERT_FALSE(w.occupied(n));
}

// Cells count from 1, row by row, 22 to a row and 20 pixels apart: cell 616 is row 27, column 21,
// since 27 x 22 + 21 + 1 = 616, and lies at 420, 540.
TEST(BoardGeometry, CellIndexRule) {
    const struct {
        int n, column, row, left, top;
    } cells[] = {{1, 0, 0, 0, 0}, {22, 21, 0, 420, 0}, {23, 0, 1, 0, 20}, {529, 0, 24, 0, 480},
                 {595, 0, 27, 0, 540}, {616, 21, 27, 420, 540}};
    for (const auto& c : cells) {
        EXPECT_EQ(game::columnOf(c.n), c.column) << c.n;
        EXPECT_EQ(game::rowOf(c.n), c.row) << c.n;
        EXPECT_EQ(game::leftOf(c.n), c.left) << c.n;
        EXPECT_EQ(game::topOf(c.n), c.top) << c.n;
        EXPECT_EQ(game::cellAt(c.row, c.column), c.n);
    }
    // The numbers just outside either end, 1 and 616.
    EXPECT_FALSE(game::onBoard(0));
    EXPECT_FALSE(game::onBoard(617));
}

}  // namespace
