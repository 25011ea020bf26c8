// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#include "game/LandingShadow.h"

#include "game/BoardAccess.h"
#include "scene/ScreenStates.h"

namespace game {

namespace {

constexpr int BottomRow = Rows - 1;

struct Well {
    std::array<bool, Cells + 1> occupied{};
    std::array<std::int32_t, Cells + 1> kind{};
    bool& at(int n) { return occupied[static_cast<std::size_t>(n)]; }

    // What a cloud drop does to the cell it eats, as far as landing goes.
    void eat(int n) {
        switch (kind[static_cast<std::size_t>(n)]) {
            case KindChequer:
                for (int column = 0; column < Columns; ++column) {
                    at(cellAt(rowOf(n), column)) = true;
                    kind[static_cast<std::size_t>(cellAt(rowOf(n), column))] = KindStone;
                }
                break;
            case KindStone: break;
            default: at(n) = false; break;
        }
    }
};

}  // namespace

std::array<int, 6> landingCells(GameState& g) {
    std::array<int, 6> end{};
    // Between a lock and the next spawn the sprites only mark where the last
    // piece was.
    if (g.NeedNewPiece) return end;
    std::array<int, 6> cell{};
    std::array<bool, 6> visible{};
    for (int k = 1; k <= 5; ++k) {
        const PieceBlock& b = g.block(k);
        visible[static_cast<std::size_t>(k)] = b.Image->visible();
        cell[static_cast<std::size_t>(k)] = b.Cell;
        if (b.Image->visible() && !onBoard(b.Cell)) return end;
    }
    Well w;
    for (int n = 1; n <= Cells; ++n) {
        w.at(n) = isOccupied(g, n);
        w.kind[static_cast<std::size_t>(n)] = g.cell(n).Kind;
    }
    const bool cloud = g.CloudBonus;
    // A row a tick, at most the height of the well and a little more (a
    // cloud drop may pass through a block it did not stop on).
    for (int step = 0; step < 2 * Rows; ++step) {
        bool fall = true;
        bool any = false;
        for (std::size_t k = 1; k <= 5; ++k) {
            if (!visible[k]) continue;
            any = true;
            if (rowOf(cell[k]) == BottomRow) {
                fall = false;
                if (cloud) {
                    end[k] = cell[k];
                    visible[k] = false;
                    fall = true;
                }
            } else if (w.at(cell[k] + Columns)) {
                fall = false;
            }
        }
        if (!any) break;
        if (!fall && cloud) {
            for (std::size_t k = 1; k <= 5; ++k) {
                if (!visible[k] || !w.at(cell[k] + Columns)) continue;
                end[k] = cell[k] + Columns;
                w.eat(end[k]);
                visible[k] = false;
                fall = true;
            }
        }
        if (!fall) {
            for (std::size_t k = 1; k <= 5; ++k)
                if (visible[k]) end[k] = cell[k];
            break;
        }
        for (std::size_t k = 1; k <= 5; ++k)
            if (visible[k]) cell[k] += Columns;
    }
    return end;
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
