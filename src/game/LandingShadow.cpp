// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#include "game/LandingShadow.h"

#include <algorithm>

#include "game/BoardAccess.h"
#include "scene/ScreenStates.h"

namespace game {

namespace {

constexpr int BottomRow = Rows - 1;

// The board as the drops will find it: the real board, with what the drops
// before have eaten (at most one cell each) and the rows they have turned
// to stone laid over it.
class Well {
public:
    explicit Well(GameState& g) : g_(g) {}

    bool occupied(int n) {
        if (stoneRow(rowOf(n))) return true;
        for (int i = 0; i < emptied_; ++i)
            if (emptiedCells_[static_cast<std::size_t>(i)] == n) return false;
        return isOccupied(g_, n);
    }

    // What a cloud drop does to the cell it eats, as far as landing goes.
    void eat(int n) {
        if (stoneRow(rowOf(n))) return;  // stone now: it cannot be eaten
        switch (g_.cell(n).Kind) {
            case KindChequer: stoneRows_[static_cast<std::size_t>(stones_++)] = rowOf(n); break;
            case KindStone: break;
            default: emptiedCells_[static_cast<std::size_t>(emptied_++)] = n; break;
        }
    }

private:
    bool stoneRow(int row) const {
        for (int i = 0; i < stones_; ++i)
            if (stoneRows_[static_cast<std::size_t>(i)] == row) return true;
        return false;
    }
    GameState& g_;
    std::array<int, 5> emptiedCells_{};
    std::array<int, 5> stoneRows_{};
    int emptied_ = 0;
    int stones_ = 0;
};

}  // namespace

namespace {

using Blocks = std::array<int, 6>;       // cells of blocks 1 .. 5
using Shown = std::array<bool, 6>;       // which of them are visible

// An ordinary piece falls as far as its shortest drop: each block's rows to
// the first occupied cell below it, or to the bottom row. A block with a
// block of the piece below it in its column looks only down to that block
// (the lower one's drop is the shorter), so a tick's shadow reads few
// cells.
Blocks lockCells(GameState& g, const Blocks& cell, const Shown& visible) {
    constexpr int None = 2 * Rows;
    std::array<int, 6> row{}, column{};
    for (std::size_t k = 1; k <= 5; ++k) {
        row[k] = rowOf(cell[k]);
        column[k] = columnOf(cell[k]);
    }
    int drop = None;
    for (std::size_t k = 1; k <= 5; ++k) {
        if (!visible[k]) continue;
        int below = None;  // the row of the piece's nearest block under this one
        for (std::size_t j = 1; j <= 5; ++j)
            if (visible[j] && column[j] == column[k] && row[j] > row[k]) below = std::min(below, row[j]);
        int d = 0;
        for (int r = row[k], n = cell[k] + Columns; d < drop; ++d, ++r, n += Columns) {
            // Above the bottom row the cell below lies on the board.
            if (r == BottomRow || g.cell(n).Image->visible()) break;
            if (r + 1 == below) {
                d = None;
                break;
            }
        }
        drop = std::min(drop, d);
    }
    Blocks end{};
    for (std::size_t k = 1; k <= 5; ++k)
        if (visible[k]) end[k] = cell[k] + Columns * drop;
    return end;
}

// A cloud-bonus piece, tick by tick as the tick runs it: a drop in the
// bottom row vanishes there and lets the others fall on; when the piece
// cannot fall, each drop over a block eats it.
Blocks cloudEnds(GameState& g, Blocks cell, Shown visible) {
    Blocks end{};
    Well w(g);
    // A row a tick, at most the height of the well and a little more (a
    // drop may pass through a block it did not stop on).
    for (int step = 0; step < 2 * Rows; ++step) {
        bool fall = true;
        bool any = false;
        for (std::size_t k = 1; k <= 5; ++k) {
            if (!visible[k]) continue;
            any = true;
            if (rowOf(cell[k]) == BottomRow) {
                // Whatever the drops before it found: the tick falls on.
                end[k] = cell[k];
                visible[k] = false;
                fall = true;
            } else if (w.occupied(cell[k] + Columns)) {
                fall = false;
            }
        }
        if (!any) break;
        if (!fall) {
            for (std::size_t k = 1; k <= 5; ++k) {
                if (!visible[k] || !w.occupied(cell[k] + Columns)) continue;
                end[k] = cell[k] + Columns;
                w.eat(end[k]);
                visible[k] = false;
            }
        }
        for (std::size_t k = 1; k <= 5; ++k)
            if (visible[k]) cell[k] += Columns;
    }
    return end;
}

}  // namespace

std::array<int, 6> landingCells(GameState& g) {
    // Between a lock and the next spawn the sprites only mark where the last
    // piece was.
    if (g.NeedNewPiece) return {};
    Blocks cell{};
    Shown visible{};
    for (int k = 1; k <= 5; ++k) {
        const PieceBlock& b = g.block(k);
        visible[static_cast<std::size_t>(k)] = b.Image->visible();
        cell[static_cast<std::size_t>(k)] = b.Cell;
        if (b.Image->visible() && !onBoard(b.Cell)) return {};
    }
    return g.CloudBonus ? cloudEnds(g, cell, visible) : lockCells(g, cell, visible);
}

void showLandingShadow(scene::Scene& s, GameState& g) {
    const bool shown = g.Aids.ghost && !scene::noGameRunning(s);
    const std::array<int, 6> end = shown ? landingCells(g) : std::array<int, 6>{};
    for (std::size_t k = 1; k <= 5; ++k) {
        ui::Image& mark = *s.shadow[k];
        const int n = end[k];
        if (n == 0 || (!g.CloudBonus && isOccupied(g, n))) {
            mark.hide();
            continue;
        }
        mark.setPosition(leftOf(n), topOf(n));
        mark.show();
    }
}

}  // namespace game
