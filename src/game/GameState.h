// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#pragma once
// The state of a game that the game's handlers share: the board and the
// piece records (whose sprites carry the visible state: a cell is occupied
// exactly when its sprite is visible), and the game-state variables.

#include <array>
#include <cstdint>

#include "game/PlayAids.h"
#include "scene/Timings.h"
#include "ui/Image.h"

namespace game {

// What a block does beyond filling its cell.
enum BlockKind : std::int32_t {
    KindPlain = 0,   // eaten by a cloud-bonus block for 50 points
    KindStone = 1,   // ImgS: cannot be eaten
    KindChequer = 2, // ImgC: its whole row turns to stone when a cloud block lands on it
    KindBall = 3,    // ImgB: eaten for 500 points
    KindWander = 4,  // IMGHV: eaten for 100 points; wanders sideways
};

struct BoardCell {
    ui::Image* Image = nullptr;
    std::int32_t Kind = 0;  // meaningful only while the cell is occupied
};

struct PieceBlock {
    std::int32_t Shape = 0;  // block 1: the turn state; blocks 2 .. 5: the spawn code
    std::int32_t Cell = 0;
    ui::Image* Image = nullptr;
    std::int32_t Kind = 0;
};

constexpr int Columns = 22;
constexpr int Rows = 28;
constexpr int Cells = Columns * Rows;  // 616
constexpr int CellSize = 20;

// Cell index n = 1 .. 616, row by row from the top-left.
constexpr int columnOf(int n) { return (n - 1) % Columns; }
constexpr int rowOf(int n) { return (n - 1) / Columns; }
constexpr int cellAt(int row, int column) { return Columns * row + column + 1; }
constexpr int leftOf(int n) { return CellSize * columnOf(n); }
constexpr int topOf(int n) { return CellSize * rowOf(n); }
constexpr bool onBoard(int n) { return n >= 1 && n <= Cells; }

struct GameState {
    std::array<BoardCell, Cells + 1> Board{};   // Board[1] .. Board[616]
    std::array<PieceBlock, 6> FallingPiece{};   // FallingPiece[1] .. FallingPiece[5]

    bool NeedNewPiece = false;
    bool CloudBonus = false;
    std::int32_t NextShape = 50;
    std::int32_t FallInterval = scene::timing::StartFallMs;
    std::int32_t ScareEffect = 0;

    PlayAids Aids;
    // While the preview is on: the draws of the spawn to come, made at the
    // spawn before (or when the game starts), so the preview can show it.
    std::optional<SpawnDraws> NextDraws;
    GameStats Stats;

    BoardCell& cell(int n) { return Board[static_cast<std::size_t>(n)]; }
    PieceBlock& block(int k) { return FallingPiece[static_cast<std::size_t>(k)]; }
};

}  // namespace game
