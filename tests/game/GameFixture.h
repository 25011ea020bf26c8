// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#pragma once
// The real window with a game under way, driven at the level of the game:
// ticks and keys call the handlers directly (so a failure reaches the test
// instead of an error box, and no other timer draws from the script), and
// helpers set up boards and pieces cell by cell.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "../app/GameWindow.h"
#include "Well.h"
#include "game/Catalog.h"
#include "game/GameContext.h"
#include "game/Score.h"
#include "game/Spawn.h"

namespace gametest {

struct Game : apptest::GameWindow {
    // A game on an empty board, with the first tick not yet run.
    explicit Game(bool startGame = true) {
        if (startGame) startEmptyGame();
        cues();
    }

    game::GameContext ctx() {
        return {g(), s(), audio, random, [this] {
                    ++endGames;
                    main->EndGame();
                }};
    }

    void tick() { main->TimerSpelTimer(); }
    void press(int vk) { main->FormKeyDown(vk); }

    game::PieceBlock& block(int k) { return g().block(k); }
    game::BoardCell& cell(int n) { return g().cell(n); }

    // A block in cell n, with the picture of b2 or of its kind.
    void put(int n, int kind = game::KindPlain) { putBlock(g(), s(), n, kind); }
    // The bottom rows drawn as in Well.h, and read back the same way.
    void setWell(const Rows& rows) { gametest::setWell(g(), s(), rows); }
    Rows well(int rows = game::Rows) { return gametest::well(g(), rows); }
    void fillRow(int row, std::vector<int> gaps = {}) {
        for (int column = 0; column < game::Columns; ++column)
            if (std::find(gaps.begin(), gaps.end(), column) == gaps.end()) put(game::cellAt(row, column));
    }

    // The shape laid out as the piece in play, every block plain, with no
    // piece due.
    void layOut(int code, std::vector<int> kindDraws = {0, 0, 0, 0, 0}) {
        for (int d : kindDraws) random.push(d);
        game::GameContext c = ctx();
        game::LayOutShape(c, code);
        g().NeedNewPiece = false;
        g().CloudBonus = code == game::CloudShape;
    }
    // Every block of the piece, hidden ones too, moved by (rows, columns).
    void offset(int rows, int columns) {
        for (int k = 1; k <= 5; ++k) {
            game::PieceBlock& b = block(k);
            b.Cell += game::Columns * rows + columns;
            b.Image->setPosition(b.Image->left() + game::CellSize * columns, b.Image->top() + game::CellSize * rows);
        }
    }
    std::vector<int> visibleCells() {
        std::vector<int> cells;
        for (int k = 1; k <= 5; ++k)
            if (block(k).Image->visible()) cells.push_back(block(k).Cell);
        return cells;
    }

    // The draws of one pass of the wandering blocks: cell n draws d[n], every
    // other cell draws 0 (stay).
    void pushWanderDraws(const std::map<int, int>& d = {}) {
        for (int n = 1; n < game::Cells; ++n) {
            auto it = d.find(n);
            random.push(it == d.end() ? 0 : it->second);
        }
    }
    // The draws of an ordinary spawn: no cloud, the next shape, the kinds of
    // the next shape's layout, then those of the piece.
    void pushOrdinarySpawn(int nextShape, std::vector<int> pieceKinds = {0, 0, 0, 0, 0}) {
        random.push({5, nextShape / 10 - 1, 0, 0, 0, 0, 0});
        for (int d : pieceKinds) random.push(d);
    }

    std::int64_t score() { return game::score(s()); }
    std::int64_t level() { return game::level(s()); }
    void setLevel(int l) { s().LevelText->setCaption(std::to_string(l)); }
    void setScore(int p) { s().Point->setCaption(std::to_string(p)); }

    int endGames = 0;
};

// The visible blocks of the piece drawn as the catalogue draws them: rows
// top to bottom separated by " / ", a digit per block, a dot per empty place.
inline std::string drawing(Game& w) {
    int top = 1000, bottom = -1, leftmost = 1000, rightmost = -1;
    for (int k = 1; k <= 5; ++k) {
        if (!w.block(k).Image->visible()) continue;
        const int n = w.block(k).Cell;
        top = std::min(top, game::rowOf(n));
        bottom = std::max(bottom, game::rowOf(n));
        leftmost = std::min(leftmost, game::columnOf(n));
        rightmost = std::max(rightmost, game::columnOf(n));
    }
    std::vector<std::string> grid(static_cast<std::size_t>(bottom - top + 1),
                                  std::string(static_cast<std::size_t>(rightmost - leftmost + 1), '.'));
    for (int k = 1; k <= 5; ++k) {
        if (!w.block(k).Image->visible()) continue;
        const int n = w.block(k).Cell;
        grid[static_cast<std::size_t>(game::rowOf(n) - top)][static_cast<std::size_t>(game::columnOf(n) - leftmost)] =
            static_cast<char>('0' + k);
    }
    std::string out;
    for (const std::string& row : grid) {
        if (!out.empty()) out += " / ";
        for (std::size_t i = 0; i < row.size(); ++i) {
            if (i) out += ' ';
            out += row[i];
        }
    }
    return out;
}

// Each visible block's sprite lies where the index rule puts its cell.
inline void expectSpritesAgree(Game& w) {
    for (int k = 1; k <= 5; ++k) {
        const game::PieceBlock& b = w.block(k);
        if (!b.Image->visible()) continue;
        EXPECT_TRUE(game::onBoard(b.Cell)) << "block " << k << " cell " << b.Cell;
        EXPECT_EQ(b.Image->left(), game::leftOf(b.Cell)) << "block " << k;
        EXPECT_EQ(b.Image->top(), game::topOf(b.Cell)) << "block " << k;
    }
}

}  // namespace gametest
