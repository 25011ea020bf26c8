// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#pragma once
// The pause for a player who looks away (the window loses the focus or is
// minimised, the gamepad is unplugged): a game that runs, not paused and
// with no panel over it, pauses exactly as the P key pauses it. It never
// resumes by itself; the player presses P.

#include "game/GameContext.h"

namespace app {

// Returns true when it paused the game.
bool pauseWhileAway(game::GameContext& c);

}  // namespace app
