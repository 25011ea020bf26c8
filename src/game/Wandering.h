// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#pragma once
// Wandering blocks (kind 4) step left or right at random through the heap,
// once per tick. Every cell 1 .. 615 draws once, whatever it holds; a block
// that steps right lands on the cell visited next and may go on.

#include "game/GameContext.h"

namespace game {

void wanderBlocks(GameContext& c);

}  // namespace game
