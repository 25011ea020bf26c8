// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#pragma once
// Checked access to the board for the game's rules. Every rule reaches a
// cell through these, so a cell index outside 1 .. 616 is a failure that
// shows at once (and in tests) instead of a read past the board.

#include <stdexcept>
#include <string>

#include "game/GameState.h"

namespace game {

inline void requireOnBoard(int n) {
    if (!onBoard(n)) throw std::out_of_range("board cell " + std::to_string(n) + " is outside 1 .. 616");
}

inline BoardCell& boardCell(GameState& g, int n) {
    requireOnBoard(n);
    return g.cell(n);
}

// The cell's sprite is visible.
inline bool isOccupied(GameState& g, int n) { return boardCell(g, n).Image->visible(); }

// The block of cell `from` moves to cell `to`: `from` is hidden, `to` shows
// its picture and takes its kind; `from` keeps kind 0.
inline void moveBlock(GameState& g, int from, int to) {
    BoardCell& a = boardCell(g, from);
    BoardCell& b = boardCell(g, to);
    a.Image->hide();
    b.Image->show();
    b.Image->setPicture(a.Image->picture());
    b.Kind = a.Kind;
    a.Kind = KindPlain;
}

}  // namespace game
