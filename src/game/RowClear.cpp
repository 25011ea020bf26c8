// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#include "game/RowClear.h"

#include <string>

#include "game/BoardAccess.h"
#include "game/Score.h"
#include "scene/Timings.h"

namespace game {


// A row counts as full when all its cells are occupied, and rowIsFull stops at the first gap.
// clearFullRows pays the reward, then empties the row with clearRow, and only then lets
// collapseAbove shift the heap, which needs those cells free.
bool rowIsFull(GameState& g, int row) {
    for (int column = 0; column < Columns; ++column)
        if (!isOccupied(g, cellAt(row, column))) return false;
    return true;
}

void clearRow(GameState& g, int row) {
    for (int column = 0; column < Columns; ++column) {
        BoardCell& cell = boardCell(g, cellAt(row, column));
        cell.Image->hide();
        cell.Kind = KindPlain;
    }
}

void collapseAbove(GameState& g, int row) {
    // From the row's own first cell (just emptied) down to 23: the top row
    // never moves.
    for (int j = cellAt(row, 0); j > Columns; --j)
        if (isOccupied(g, j)) moveBlock(g, j, j + Columns);
}

void clearFullRows(GameContext& c) {
    // One downward pass is enough: a collapse moves only rows already scanned and found not full,
    // and the rows below stay put.
    for (int row = 0; row < Rows; ++row) {
        if (!rowIsFull(c.g, row)) continue;
        c.cues.replay(scene::Cue::RowShriek);
        c.cues.replay(scene::Cue::LockThud);
        c.g.CloudBonus = true;
        ++c.g.Stats.rowsCleared;
        raiseLevel(c.s);
        c.cues.play(scene::Cue::RowFanfare);
        // Read after raiseLevel, so a row cleared at level 1 scores 2 + 100 = 102.
        const std::int64_t lvl = level(c.s);
        addScore(c.s, lvl + 100);
        StartScorePopup(c.s, std::to_string(lvl + 100), c.s.f[3]->left(), c.s.f[3]->top());
        if (c.g.FallInterval > scene::timing::FastestFallMs) c.g.FallInterval -= scene::timing::FallStepMs;
        clearRow(c.g, row);
        collapseAbove(c.g, row);
    }
}

}  // namespace game
