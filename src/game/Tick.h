// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#pragma once
// One tick of the game timer: spawn when a piece is needed, the landing
// test, the cloud-bonus bookkeeping and eating, then a fall of one row or the
// lock, and last the wandering blocks.

#include "game/GameContext.h"

namespace game {

void tick(GameContext& c);

// True when the piece may move one row down. A cloud-bonus block in the
// bottom row is hidden here and lets the piece fall on.
bool landingTest(GameContext& c);

// All five blocks, hidden ones too, one row down.
void fallOneRow(GameState& g);

// The piece's visible blocks go into the board, scored; a block in the top
// row ends the game; then every full row is cleared.
void lockPiece(GameContext& c);

}  // namespace game
