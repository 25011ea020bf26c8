// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#include "game/Wandering.h"

#include "game/BoardAccess.h"

namespace game {

void wanderBlocks(GameContext& c) {
    // The bottom-right cell is never visited.
    for (int n = 1; n < Cells; ++n) {
        const int d = c.random(5);
        const BoardCell& cell = boardCell(c.g, n);
        if (cell.Kind != KindWander || !cell.Image->visible()) continue;
        const int column = columnOf(n);
        if (d == 1 && column < Columns - 1 && !isOccupied(c.g, n + 1))
            moveBlock(c.g, n, n + 1);
        else if (d == 2 && column > 0 && !isOccupied(c.g, n - 1))
            moveBlock(c.g, n, n - 1);
    }
}

}  // namespace game
