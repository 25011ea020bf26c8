// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#pragma once
// Wiring the sprites into the board and piece records, and NewGame, which
// clears the board and lays random rubble into its four bottom rows.

#include "game/GameState.h"
#include "scene/Random.h"
#include "scene/Scene.h"

namespace game {

// Binds f1 .. f5 to the piece blocks (made transparent) and Image1 ..
// Image616 to the cells, each given the picture of b1, hidden and placed.
void wireBoard(GameState& g, scene::Scene& s);

// Resets a game: score 0, level 1, the opening cloud-bonus piece due, every
// cell emptied; with TimerCool stopped, rubble in cells 529 .. 616.
void NewGame(GameState& g, scene::Scene& s, scene::Random& random);

}  // namespace game
