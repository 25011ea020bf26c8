// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#pragma once
// The row scan after a lock: every full row is removed, top to bottom, with
// its reward (level up, points, a cloud-bonus piece next, a faster fall), and
// the rows above it collapse by one.

#include "game/GameContext.h"

namespace game {

bool rowIsFull(GameState& g, int row);

// Hides the row's 22 cells and resets their kinds.
void clearRow(GameState& g, int row);

// Every occupied cell above `row`, outside the top row, one row down; lowest
// first, so each block lands in a cell that is already empty.
void collapseAbove(GameState& g, int row);

void clearFullRows(GameContext& c);

}  // namespace game
