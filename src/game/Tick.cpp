// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#include "game/Tick.h"

#include <string>

#include "game/BoardAccess.h"
#include "game/CloudBonus.h"
#include "game/RowClear.h"
#include "game/Score.h"
#include "game/Spawn.h"
#include "game/Wandering.h"
#include "scene/Timings.h"

namespace game {

namespace {

// The lowest row's sprites lie at Top 540 on the 560-pixel board.
bool inBottomRow(const GameContext& c, const ui::Image& sprite) {
    // With 20-pixel cells the limit is 560 - 40 = 520: a sprite at 540 passes, one at 520 in the
    // row above does not.
    return sprite.top() > c.s.PanelSpel->height() - 2 * CellSize;
}

// Clearing NeedNewPiece also tells lockPiece's loop that the game has ended, so a second block in
// the top row does not end it again.
void endTheGame(GameContext& c) {
    c.g.NeedNewPiece = false;
    c.s.TimerSpel->setInterval(scene::timing::IdleMs);
    c.s.TimerSpel->setEnabled(false);
    c.cues.stop(scene::Cue::GameMusic);
    c.s.TimerStartMusic->setEnabled(true);
    c.cues.replay(scene::Cue::GameOverSting);
    if (c.endGame) c.endGame();
}

}  // namespace

bool landingTest(GameContext& c) {
    bool fall = true;
    for (int k = 1; k <= 5; ++k) {
        PieceBlock& b = c.g.block(k);
        if (!b.Image->visible()) continue;
        // Tested before the board lookup, because a block in the bottom row has no cell below it
        // to look up.
        if (inBottomRow(c, *b.Image)) {
            fall = false;
            if (c.g.CloudBonus) {
                b.Image->hide();
                fall = true;
            }
        } else if (isOccupied(c.g, b.Cell + Columns)) {
            fall = false;
        }
    }
    return fall;
}

void fallOneRow(GameState& g) {
    for (int k = 1; k <= 5; ++k) {
        PieceBlock& b = g.block(k);
        b.Image->setTop(b.Image->top() + CellSize);
        // Cell and sprite move together, as landingTest reads both.
        b.Cell += Columns;
    }
}

void lockPiece(GameContext& c) {
    c.cues.replay(scene::Cue::LockThud);
    // Read before clearFullRows can raise the level: a lock at level 1 adds 4 and pops up 2.
    const std::int64_t lvl = level(c.s);
    addScore(c.s, lvl + 3);
    // The pop-up shows level + 1, not the amount added.
    StartScorePopup(c.s, std::to_string(lvl + 1), c.s.f[3]->left(), c.s.f[3]->top());

    // Set before the loop, since endTheGame resets both the flag and the interval; setting them
    // afterwards would undo that.
    c.g.NeedNewPiece = true;
    c.s.TimerSpel->setInterval(c.g.FallInterval);

    for (int k = 1; k <= 5; ++k) {
        PieceBlock& b = c.g.block(k);
        if (!b.Image->visible()) continue;
        BoardCell& cell = boardCell(c.g, b.Cell);
        cell.Image->setPicture(b.Image->picture());
        cell.Kind = b.Kind;
        cell.Image->show();
        // Only the first block in the top row ends the game; the rest still lock.
        if (rowOf(b.Cell) == 0 && c.g.NeedNewPiece) endTheGame(c);
    }
    // Runs after all blocks are in the board, so a row completed by several of them is seen whole.
    clearFullRows(c);
}

void tick(GameContext& c) {
    // A new piece goes on through the landing test in the same tick, so it falls or locks at once.
    if (c.g.NeedNewPiece) SpawnPiece(c);
    bool fall = landingTest(c);
    if (c.g.CloudBonus) cloudBookkeeping(c);
    // CloudBonus is read again after the bookkeeping; eating is tried only when the piece is
    // blocked, and its result decides between fall and lock.
    if (!fall && c.g.CloudBonus) fall = cloudEating(c);
    if (fall)
        fallOneRow(c.g);
    else
        lockPiece(c);
    wanderBlocks(c);
}

}  // namespace game
