// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#include "app/AwayPause.h"

#include "game/Controls.h"
#include "scene/ScreenStates.h"

namespace app {

bool pauseWhileAway(game::GameContext& c) {
    const scene::Scene& s = c.s;
    if (!scene::inPlay(s) || !s.TimerSpel->enabled() || scene::paused(s)) return false;
    // The same step as P: the timer stops and the notice shows; the interval
    // stays, so a fast drop goes on after the player resumes.
    game::pauseOrResume(c);
    return true;
}

}  // namespace app
