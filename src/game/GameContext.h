// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#pragma once
// What every rule of a running game works on: the shared game state, the
// scene's components, the audio component, the random generator, and the
// window's EndGame, called when a piece locks in the top row.
//
// The form builds one of these for each tick and each key; it holds only
// references, so nothing of the game lives in it.

#include <functional>

#include "game/GameState.h"
#include "scene/Random.h"
#include "scene/Scene.h"
#include "scene/SoundCues.h"

namespace game {

struct GameContext {
    GameState& g;
    scene::Scene& s;
    scene::SoundCues& cues;
    scene::Random& random;
    std::function<void()> endGame;
};

}  // namespace game
