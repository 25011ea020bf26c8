// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#include "game/Board.h"

#include <string>

#include "game/Catalog.h"
#include "game/Spawn.h"
#include "scene/ScreenStates.h"
#include "scene/Timings.h"

namespace game {

// Ties the scene's sprites to the board and piece records, then resets them for each game.
// wireBoard has to run before NewGame, which reaches every cell through its Image pointer, null
// until bound. NewGame hides all cells before it lays rubble, so a cell the rubble skips stays
// empty.
void wireBoard(GameState& g, scene::Scene& s) {
    for (int k = 1; k <= 5; ++k) {
        g.block(k).Image = s.f[static_cast<std::size_t>(k)];
        g.block(k).Image->setTransparent(true);
    }
    for (int n = 1; n <= Cells; ++n) {
        ui::Image& sprite = *s.Image[static_cast<std::size_t>(n)];
        g.cell(n).Image = &sprite;
        sprite.setPicture(s.b[1]->picture());
        sprite.hide();
        sprite.setPosition(leftOf(n), topOf(n));
    }
}

void NewGame(GameState& g, scene::Scene& s, scene::Random& random) {
    g.ScareEffect = 0;
    s.Labelpause->hide();
    g.NextShape = 50;
    g.CloudBonus = true;
    s.VisaPoint->setTop(-40);
    s.LevelText->setCaption(std::to_string(g.Aids.startLevel));
    s.Point->setCaption("0");
    g.FallInterval = startFallInterval(g.Aids.startLevel);
    g.Stats = {};
    // Draws left from the last game are dropped; with the preview off none replace them here, and
    // nextPiece then has nothing to report.
    g.NextDraws.reset();
    s.MainForm.focusWindow();
    // Together with CloudBonus this makes nextPiece report a cloud, whatever was drawn.
    g.NeedNewPiece = true;
    for (int n = 1; n <= Cells; ++n) {
        BoardCell& c = g.cell(n);
        c.Image->hide();
        c.Image->setTransparent(true);
        c.Kind = KindPlain;
    }
    // The board behind the title menu at start-up stays bare.
    if (scene::titleMusicKept(s)) return;

    // Rows - 4 is row 24, so the first cell is 22 * 24 + 1 = 529.
    for (int n = cellAt(Rows - 4, 0); n <= Cells; ++n) {
        const int a = random(10) + 1;
        if (a >= 9) continue;
        BoardCell& c = g.cell(n);
        // An a of 1 takes b2, 2 or 3 take b3, 4 or 5 take b4, and 6 to 8 take b5.
        const int picture = a == 1 ? 2 : a <= 3 ? 3 : a <= 5 ? 4 : 5;
        c.Image->setPicture(s.b[static_cast<std::size_t>(picture)]->picture());
        c.Image->show();
        // 1 .. 3 make stone, chequer or ball rubble; rubble never wanders.
        const int k = random(20);
        if (k >= KindStone && k <= KindBall) {
            c.Kind = k;
            c.Image->setPicture(kindPicture(s, k));
        }
    }
    // The opening piece's draws, for the preview to show it.
    if (g.Aids.preview) g.NextDraws = drawSpawn(random);
}

}  // namespace game
