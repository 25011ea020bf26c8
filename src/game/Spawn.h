// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#pragma once
// Spawning the piece in play: the cloud-bonus decision, the announced next
// shape, the start layout with the kind of every block, and the next-piece
// sprites on the side panel.

#include <array>
#include <cstdint>

#include "game/GameContext.h"

namespace game {

// One draw of Random(30): 1 .. 4 make the block special, anything else plain.
std::int32_t drawKind(scene::Random& random);

// The start layout of `code` into the piece and f1 .. f5, with a kind drawn
// for each block in the order 1 .. 5; an ordinary piece's special blocks show
// the picture of their kind, a cloud-bonus piece keeps b0 throughout.
void LayOutShape(GameContext& c, std::int32_t code);
// The same with the kinds given, block 1 first; nothing is drawn.
void LayOutShape(GameContext& c, std::int32_t code, const std::array<std::int32_t, 5>& kinds);

// The draws a spawn makes for itself: the cloud-bonus draw and the five
// blocks' lottery.
SpawnDraws drawSpawn(scene::Random& random);

// s1 .. s5 mirror the piece as laid out now, at twice the scale.
void setNextPieceSprites(scene::Scene& s, GameState& g);

// The first step of a tick that needs a piece.
void SpawnPiece(GameContext& c);

}  // namespace game
