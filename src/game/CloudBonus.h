// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#pragma once
// The cloud-bonus piece: three loose blocks that never lock. While one is in
// play the tick runs at most every 150 ms; each block that comes to rest on
// the heap eats the cell beneath it by that cell's kind and vanishes.

#include "game/GameContext.h"

namespace game {

// Caps the tick at 150 ms and keeps the piece in play while any of its
// blocks is still visible; once all have gone, the next tick spawns.
void cloudBookkeeping(GameContext& c);

// Every visible block above an occupied cell eats it and vanishes. Returns
// the fall flag: true once any block has eaten, so the rest fall on.
bool cloudEating(GameContext& c);

// The effect on one eaten cell.
void eatCell(GameContext& c, int n);

}  // namespace game
