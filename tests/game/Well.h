// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#pragma once
// The board drawn as text, for setting it up and checking it in tests: one
// string per row, one character per cell, rows top to bottom. A drawing of
// fewer rows than the board stands for its bottom rows.
//
//   .  empty          S  stone          B  ball
//   O  plain block    C  chequer        W  wandering block

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "game/Catalog.h"
#include "game/GameState.h"
#include "scene/Scene.h"

namespace gametest {

using Rows = std::vector<std::string>;

inline constexpr std::string_view kKindMarks = "OSCBW";  // by BlockKind

// A row with nothing in it.
inline std::string emptyRow() { return std::string(game::Columns, '.'); }

// The whole board: empty rows above the drawn bottom rows.
inline Rows onEmptyBoard(const Rows& bottom) {
    Rows all(static_cast<std::size_t>(game::Rows) - bottom.size(), emptyRow());
    all.insert(all.end(), bottom.begin(), bottom.end());
    return all;
}

// A block in cell n, with the picture of its kind (b2 for a plain one).
inline void putBlock(game::GameState& g, scene::Scene& s, int n, int kind) {
    game::BoardCell& c = g.cell(n);
    const ui::Picture p = game::kindPicture(s, kind);
    c.Image->setPicture(p ? p : s.b[2]->picture());
    c.Kind = kind;
    c.Image->show();
}

// The bottom rows of the board set as drawn; the rows above are left as
// they are.
inline void setWell(game::GameState& g, scene::Scene& s, const Rows& rows) {
    const int first = game::Rows - static_cast<int>(rows.size());
    for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
        const std::string& row = rows[static_cast<std::size_t>(r)];
        if (row.size() != game::Columns) throw std::invalid_argument("a row of the well is not 22 cells: " + row);
        for (int column = 0; column < game::Columns; ++column) {
            const int n = game::cellAt(first + r, column);
            const char mark = row[static_cast<std::size_t>(column)];
            if (mark == '.') {
                g.cell(n).Image->hide();
                g.cell(n).Kind = game::KindPlain;
                continue;
            }
            const auto kind = kKindMarks.find(mark);
            if (kind == std::string_view::npos) throw std::invalid_argument(std::string("no cell kind '") + mark + "'");
            putBlock(g, s, n, static_cast<int>(kind));
        }
    }
}

// The bottom `rows` rows of the board as drawn: an empty cell is '.'
// whatever kind it still holds.
inline Rows well(const game::GameState& g, int rows = game::Rows) {
    Rows out;
    for (int row = game::Rows - rows; row < game::Rows; ++row) {
        std::string line;
        for (int column = 0; column < game::Columns; ++column) {
            const game::BoardCell& c = g.Board[static_cast<std::size_t>(game::cellAt(row, column))];
            line += c.Image->visible() ? kKindMarks.at(static_cast<std::size_t>(c.Kind)) : '.';
        }
        out.push_back(line);
    }
    return out;
}

}  // namespace gametest
