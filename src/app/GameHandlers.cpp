// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

// The game tick and the game keys.

#include "app/MainForm.h"
#include "game/Controls.h"
#include "game/Tick.h"

namespace app {

game::GameContext TMainForm::gameContext() { return {g_, s_, cues_, random_, [this] { EndGame(); }}; }

void TMainForm::TimerSpelTimer() {
    game::GameContext context = gameContext();
    game::tick(context);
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
}

}  // namespace app
