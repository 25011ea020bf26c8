// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#pragma once
// Where the piece in play would end if dropped now, worked out by the
// tick's own rules on a copy of the board: the cells an ordinary piece
// would lock in, or for a cloud-bonus piece the cell each loose drop would
// eat (the first block beneath it), or vanish in (the bottom row). The
// wandering blocks' steps are not foreseen; the shadow is worked out anew
// after every tick, shift and turn.

#include <array>

#include "game/GameState.h"
#include "scene/Scene.h"

namespace game {

// Per block 1 .. 5 the cell it ends on; 0 for a hidden block, and for every
// block while no piece is in play.
std::array<int, 6> landingCells(GameState& g);

// The faint outlines shadow1 .. shadow5 on those cells, while the ghost is on
// and a game runs. An ordinary piece's outline never lies over a block of
// the heap; a cloud drop's lies over the block it would eat.
void showLandingShadow(scene::Scene& s, GameState& g);

}  // namespace game
