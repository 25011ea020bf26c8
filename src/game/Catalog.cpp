// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#include "game/Catalog.h"

#include "game/GameState.h"

namespace game {

namespace {
// Holds the start layouts as constant data, with one lookup by shape code and one by block kind.
// Each block's pixel place and cell number say the same thing twice and must agree: cell = 22 *
// (top / 20) + left / 20 + 1. For 120, 20 that is 22 + 6 + 1 = 29.
constexpr BlockStart on(int left, int top, int cell) { return {true, left, top, cell}; }
// A hidden block needs a matching cell too, since ShiftPiece moves all five; showNextPiece leaves
// it out when centring the shape.
constexpr BlockStart off(int left, int top, int cell) { return {false, left, top, cell}; }
}  // namespace

// Codes 40 and 50 show b5 and b4; every other ordinary code shows the
// picture numbered by its tens.
const std::array<ShapeLayout, 12> Catalog{{
    {10, 1, {on(100, 0, 6), on(120, 0, 7), on(140, 0, 8), on(160, 0, 9), on(180, 0, 10)}},
    {20, 2, {on(120, 0, 7), on(120, 20, 29), on(140, 20, 30), on(160, 20, 31), on(180, 20, 32)}},
    {30, 3, {off(100, 0, 6), on(120, 0, 7), on(140, 0, 8), on(160, 0, 9), off(180, 0, 10)}},
    {40, 5, {on(100, 0, 6), on(120, 0, 7), on(100, 20, 28), on(120, 20, 29), off(180, 0, 10)}},
    {50, 4, {on(100, 0, 6), off(120, 0, 7), off(100, 20, 28), off(120, 20, 29), off(180, 0, 10)}},
    {60, 6, {on(140, 0, 8), on(120, 20, 29), on(140, 20, 30), on(160, 20, 31), on(140, 40, 52)}},
    {70, 7, {on(120, 40, 51), on(120, 20, 29), on(140, 20, 30), on(160, 20, 31), on(180, 20, 32)}},
    {80, 8, {off(100, 0, 6), on(120, 0, 7), on(140, 0, 8), off(160, 0, 9), off(180, 0, 10)}},
    {90, 9, {on(120, 0, 7), on(120, 20, 29), on(140, 20, 30), off(160, 20, 31), off(180, 20, 32)}},
    {100, 10, {on(120, 40, 51), on(120, 20, 29), on(140, 20, 30), on(140, 0, 8), on(120, 60, 73)}},
    {110, 11, {on(120, 0, 7), on(120, 20, 29), on(140, 20, 30), on(120, 40, 51), off(180, 20, 32)}},
    {CloudShape, 0, {on(100, 40, 50), off(120, 0, 7), on(140, 60, 74), off(160, 0, 9), on(180, 0, 10)}},
}};

// The pointer leads into the constant Catalog, so the caller neither frees nor copies it.
const ShapeLayout* findShape(std::int32_t code) {
    for (const ShapeLayout& shape : Catalog)
        if (shape.code == code) return &shape;
    // Code 120, for example, ends here, so callers must test the result before using it.
    return nullptr;
}

// Callers handle plain blocks themselves: showNextPiece uses the shape's own picture for kind 0,
// and NewGame asks only for kinds 1 to 3.
ui::Picture kindPicture(const scene::Scene& s, std::int32_t kind) {
    switch (kind) {
        case KindStone: return s.ImgS->picture();
        case KindChequer: return s.ImgC->picture();
        case KindBall: return s.ImgB->picture();
        case KindWander: return s.IMGHV->picture();
        default: return nullptr;
    }
}

}  // namespace game
