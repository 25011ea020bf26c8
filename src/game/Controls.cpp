// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#include "game/Controls.h"

#include "game/BoardAccess.h"
#include "game/Turns.h"
#include "scene/ScreenStates.h"
#include "scene/Timings.h"
#include "ui/Keys.h"

namespace game {

// Turns key presses into changes to the falling piece and its timer. gameKey reads the pause, menu
// and fast-drop states once, then uses them to decide which action may run. ShiftPiece tests all
// visible blocks before it moves any, so a refused shift leaves the piece whole.
void ShiftPiece(GameContext& c, int direction) {
    // In a panel 440 wide this is 400: a block at 400 may still step to 420, the last column, and
    // one at 420 may not.
    const int rightmostLeft = c.s.PanelSpel->width() - 2 * CellSize;
    for (int k = 1; k <= 5; ++k) {
        const PieceBlock& b = c.g.block(k);
        if (!b.Image->visible()) continue;
        // The wall test comes first because cell numbers run on across rows: left of cell 23 is
        // 22, the far end of the row above.
        if (direction < 0 && (b.Image->left() < CellSize || isOccupied(c.g, b.Cell - 1))) return;
        if (direction > 0 && (b.Image->left() > rightmostLeft || isOccupied(c.g, b.Cell + 1))) return;
    }
    c.cues.replay(scene::Cue::ShiftClick);
    // Hidden blocks move too, so the five keep their relative places and each Cell stays in step
    // with its sprite.
    for (int k = 1; k <= 5; ++k) {
        PieceBlock& b = c.g.block(k);
        b.Cell += direction;
        b.Image->setLeft(b.Image->left() + CellSize * direction);
    }
}

void pauseOrResume(GameContext& c) {
    ui::Timer& timer = *c.s.TimerSpel;
    ui::Label& notice = *c.s.Labelpause;
    if (scene::noGameRunning(c.s)) return;
    // The notice's visibility is itself the paused flag here, so timer and notice must change
    // together.
    if (!notice.visible()) {
        timer.setEnabled(false);
        notice.show();
    } else {
        timer.setEnabled(true);
        notice.hide();
    }
}

void gameKey(GameContext& c, int key) {
    const bool paused = scene::paused(c.s);
    const bool menu = scene::onTitleMenu(c.s);
    const bool fastDrop = scene::fastDrop(c.s);
    switch (key) {
        case ui::vk::Left:
            if (!paused && !menu) ShiftPiece(c, -1);
            return;
        case ui::vk::Right:
            if (!paused && !menu) ShiftPiece(c, +1);
            return;
        case ui::vk::Up:
            // During a fast drop the first Up only restores the normal interval; the next one
            // turns the piece.
            if (fastDrop && !paused && !menu) {
                c.s.TimerSpel->setInterval(c.g.FallInterval);
                c.cues.replay(scene::Cue::TurnRattle);
            } else if (!paused) {
                // The title menu is not looked at: the piece left from the
                // last game turns beneath it.
                TurnPiece(c);
            }
            return;
        case ui::vk::Down:
            // Further Down presses during a fast drop do nothing, so the click is not replayed.
            if (!fastDrop && !paused && !menu) {
                c.cues.replay(scene::Cue::ShiftClick);
                c.s.TimerSpel->setInterval(scene::timing::FastDropMs);
            }
            return;
        case ui::vk::P:
            // Not barred while paused, since the same key resumes.
            if (!menu) pauseOrResume(c);
            return;
        default: return;
    }
}

}  // namespace game
