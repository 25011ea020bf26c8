// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

// The game tick and the game keys, and the play aids that follow them.

#include "app/MainForm.h"
#include "app/PlayAidSettings.h"
#include "game/Controls.h"
#include "game/LandingShadow.h"
#include "game/NextPiece.h"
#include "game/Tick.h"

namespace app {

game::GameContext TMainForm::gameContext() { return {g_, s_, cues_, random_, [this] { GameOver(); }}; }

void TMainForm::TimerSpelTimer() {
    game::GameContext context = gameContext();
    game::tick(context);
    // The last piece's rows are scored after the game has ended: the line
    // counts them too.
    if (gameOverBeatShowing()) showStatistics();
    showPlayAids();
}

void TMainForm::gameKeys(int key) {
    const auto action = bindings_.actionOfKey(key);
    if (!action) return;
    if (*action == Action::Back) {
        ImageQuitClick();
        return;
    }
    game::GameContext context = gameContext();
    game::gameKey(context, storedKey(*action));
    updatePlayClock();
    showPlayAids();
}

void TMainForm::showPlayAids() {
    game::showNextPiece(s_, g_);
    game::showLandingShadow(s_, g_);
}

void TMainForm::updatePlayClock() { playClock_.update(app_.clock().now(), s_.TimerSpel->enabled()); }

void TMainForm::setPlayAids(const game::PlayAids& aids) {
    g_.Aids = aids;
    writePlayAids(settings_, aids);
    (void)settings_.save();  // not kept is no reason to stop the game
    showPlayAids();
}

}  // namespace app
