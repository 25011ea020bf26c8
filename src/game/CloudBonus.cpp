// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#include "game/CloudBonus.h"

#include <string>

#include "game/BoardAccess.h"
#include "game/Catalog.h"
#include "game/Score.h"
#include "scene/Timings.h"

namespace game {

// Runs the cloud-bonus piece, using the visibility of its sprites as the record of which blocks
// are left. cloudBookkeeping derives CloudBonus and NeedNewPiece from them, while cloudEating lets
// resting blocks eat through eatCell and hides each one that did.
void cloudBookkeeping(GameContext& c) {
    // The interval is only ever lowered: 400 becomes 150, while 100 stays.
    if (c.s.TimerSpel->interval() > scene::timing::CloudBonusMs) c.s.TimerSpel->setInterval(scene::timing::CloudBonusMs);
    c.g.CloudBonus = false;
    c.g.NeedNewPiece = true;
    for (int k = 1; k <= 5; ++k) {
        if (c.g.block(k).Image->visible()) {
            c.g.CloudBonus = true;
            c.g.NeedNewPiece = false;
            return;
        }
    }
}

namespace {

void eatFor(GameContext& c, int n, int points) {
    BoardCell& cell = boardCell(c.g, n);
    cell.Image->hide();  // the emptied cell keeps its old kind
    ++c.g.Stats.blocksEaten;
    addScore(c.s, points);
    StartScorePopup(c.s, std::to_string(points), cell.Image->left(), cell.Image->top());
}

}  // namespace

void eatCell(GameContext& c, int n) {
    switch (boardCell(c.g, n).Kind) {
        case KindPlain: eatFor(c, n, 50); break;
        case KindChequer:
            // Empty cells of the row turn to stone as well, with no points and no eaten count. For
            // n = 600 the row is 27, cells 595 to 616.
            for (int column = 0; column < Columns; ++column) {
                BoardCell& cell = boardCell(c.g, cellAt(rowOf(n), column));
                cell.Image->setPicture(kindPicture(c.s, KindStone));
                cell.Kind = KindStone;
                cell.Image->show();
            }
            break;
        case KindBall: eatFor(c, n, 500); break;
        case KindWander: eatFor(c, n, 100); break;
        default: break;  // stone cannot be eaten
    }
}

bool cloudEating(GameContext& c) {
    bool fall = false;
    c.g.NeedNewPiece = true;
    // Blocks act in order on the live board: if one turns a row to stone, a later block over a
    // former gap in that row finds it occupied and vanishes too.
    for (int k = 1; k <= 5; ++k) {
        PieceBlock& b = c.g.block(k);
        if (!b.Image->visible()) continue;
        // A visible block must be above the bottom row here: cell 595 would give 617, and
        // isOccupied throws.
        const int below = b.Cell + Columns;
        if (!isOccupied(c.g, below)) continue;
        c.cues.replay(scene::Cue::EatCrunch);
        eatCell(c, below);
        b.Image->hide();
        fall = true;
        c.g.CloudBonus = true;
        c.g.NeedNewPiece = false;
    }
    return fall;
}

}  // namespace game
