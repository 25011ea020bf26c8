// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#include "game/Turns.h"

#include "game/BoardAccess.h"

namespace game {

namespace {
constexpr Move m(int rows, int columns) { return {true, rows, columns}; }
constexpr Move none{false, 0, 0};
}  // namespace

// state, Left guard (block, min, max), Cell guard (block, min), moves of
// blocks 1 .. 5, next state.
//
// The standing bars of three (31) and two (81) lie back down into the cells
// they stood up from (for three, the row of the bottom block; for two, the
// row just below it): each turn tests exactly the cells it fills, and two
// turns bring each bar back to where it was.
const std::array<TurnRule, 26> TurnRules{{
    // Bar of five.
    {10, 0, 0, 0, 1, 88, {m(-4, 2), m(-3, 1), m(-2, 0), m(-1, -1), m(0, -2)}, 11},
    {11, 3, 40, 380, 0, 0, {m(4, -2), m(3, -1), m(2, 0), m(1, 1), m(0, 2)}, 10},
    // Bar of four with a block above its left end.
    {20, 1, 0, 400, 1, 44, {m(-2, 3), m(-3, 2), m(-2, 1), m(-1, 0), m(0, -1)}, 22},
    {22, 1, 60, 400, 1, 44, {m(3, 0), m(2, 1), m(1, 0), m(0, -1), m(-1, -2)}, 23},
    {23, 1, 20, 420, 1, 44, {m(-1, -2), m(0, -1), m(-1, 0), m(-2, 1), m(-3, 2)}, 24},
    {24, 1, 20, 380, 1, 44, {m(-1, -1), m(0, -2), m(1, -1), m(2, 0), m(3, 1)}, 20},
    // Bar of three.
    {30, 0, 0, 0, 2, 44, {none, m(-2, 1), m(-1, 0), m(0, -1), none}, 31},
    {31, 3, 20, 400, 0, 0, {none, m(2, -1), m(1, 0), m(0, 1), none}, 30},
    // Bar of four with a block below its left end.
    {70, 1, 0, 400, 2, 66, {m(-1, 3), m(-3, 2), m(-2, 1), m(-1, 0), m(0, -1)}, 72},
    {72, 1, 60, 400, 1, 44, {m(-2, 0), m(2, 1), m(1, 0), m(0, -1), m(-1, -2)}, 73},
    {73, 1, 20, 420, 1, 44, {m(-2, -2), m(0, -1), m(-1, 0), m(-2, 1), m(-3, 2)}, 74},
    {74, 1, 20, 380, 1, 44, {m(4, -1), m(0, -2), m(1, -1), m(2, 0), m(3, 1)}, 70},
    // Bar of two.
    {80, 0, 0, 0, 2, 44, {none, m(-2, 1), m(-1, 0), none, none}, 81},
    {81, 3, 20, 400, 0, 0, {none, m(2, -1), m(1, 0), none, none}, 80},
    // Corner of three.
    {90, 1, 0, 360, 1, 44, {m(-2, 3), m(-3, 2), m(-2, 1), none, none}, 92},
    {92, 1, 40, 400, 1, 44, {m(3, 0), m(2, 1), m(1, 0), none, none}, 93},
    {93, 1, 40, 440, 1, 44, {m(-1, -2), m(0, -1), m(-1, 0), none, none}, 94},
    {94, 1, 20, 400, 1, 44, {m(-1, -1), m(0, -2), m(1, -1), none, none}, 90},
    // Zigzag of five.
    {100, 1, 0, 340, 2, 66, {m(-1, 3), m(-1, 2), m(0, 1), m(0, 0), m(-2, 4)}, 102},
    {102, 1, 40, 400, 1, 44, {m(0, 0), m(2, 1), m(1, 0), m(3, 1), m(-1, -1)}, 103},
    {103, 1, 60, 420, 1, 44, {m(0, -2), m(0, -1), m(-1, 0), m(-1, 1), m(1, -3)}, 104},
    {104, 1, 20, 400, 1, 44, {m(2, -1), m(0, -2), m(1, -1), m(-1, -2), m(3, 0)}, 100},
    // Column of three with a block beside its middle.
    {110, 1, 0, 360, 1, 44, {m(-2, 3), m(-3, 2), m(-2, 1), m(-4, 1), none}, 112},
    {112, 1, 40, 400, 1, 44, {m(3, 0), m(2, 1), m(1, 0), m(1, 2), none}, 113},
    {113, 1, 40, 440, 1, 44, {m(-1, -2), m(0, -1), m(-1, 0), m(1, 0), none}, 114},
    {114, 1, 20, 400, 1, 44, {m(-1, -1), m(0, -2), m(1, -1), m(1, -3), none}, 110},
}};

const TurnRule* findTurn(std::int32_t state) {
    for (const TurnRule& rule : TurnRules)
        if (rule.state == state) return &rule;
    return nullptr;
}

void TurnPiece(GameContext& c) {
    const TurnRule* rule = findTurn(c.g.block(1).Shape);
    if (!rule) return;
    if (rule->leftSprite != 0) {
        const int left = c.g.block(rule->leftSprite).Image->left();
        if (left < rule->leftMin || left > rule->leftMax) return;
    }
    if (rule->cellBlock != 0 && c.g.block(rule->cellBlock).Cell < rule->cellMin) return;

    std::array<int, 6> destination{};
    for (int k = 1; k <= 5; ++k) {
        const PieceBlock& b = c.g.block(k);
        if (!b.Image->visible()) continue;
        const Move& move = rule->moves[static_cast<std::size_t>(k - 1)];
        const int to = b.Cell + move.cells();
        // The bounds keep the piece between the walls but not always between
        // the top and the bottom: a turn that would leave the board is refused.
        if (!onBoard(to) || isOccupied(c.g, to)) return;
        destination[static_cast<std::size_t>(k)] = to;
    }

    c.cues.replay(scene::Cue::TurnRattle);
    for (int k = 1; k <= 5; ++k) {
        PieceBlock& b = c.g.block(k);
        if (!b.Image->visible()) continue;
        b.Cell = destination[static_cast<std::size_t>(k)];
        b.Image->setPosition(leftOf(b.Cell), topOf(b.Cell));
    }
    c.g.block(1).Shape = rule->next;
}

}  // namespace game
