// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#pragma once
// Turning the piece. Every shape that turns runs through a small cycle of
// turn states (kept in block 1's Shape); each state has its own rule: the
// move of each block, the bounds that must hold, and the state that follows.

#include <array>
#include <cstdint>

#include "game/GameContext.h"

namespace game {

struct Move {
    bool used;    // false for a block that the shape hides
    int rows;     // downwards
    int columns;  // to the right
    constexpr int cells() const { return Columns * rows + columns; }
};

struct TurnRule {
    std::int32_t state;
    int leftSprite;  // the block whose sprite's Left must lie in leftMin .. leftMax; 0 for none
    int leftMin, leftMax;
    int cellBlock;   // the block whose Cell must be at least cellMin; 0 for none
    int cellMin;
    std::array<Move, 5> moves;  // blocks 1 .. 5
    std::int32_t next;
};

extern const std::array<TurnRule, 26> TurnRules;

// nullptr for a state that does not turn (40, 50, 60, the cloud-bonus piece).
const TurnRule* findTurn(std::int32_t state);

// One turn. Refused, silently and without a change, when a bound of the rule
// fails, or when the destination of a visible block lies outside the board
// or is occupied.
void TurnPiece(GameContext& c);

}  // namespace game
