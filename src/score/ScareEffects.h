// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#pragma once
// The six scare effects of a score pop-up. Effects 1 .. 3 are ghosts that
// jump between the left and right edges of the window, 4 and 5 ghosts that
// jump between its top and bottom, 6 the full-window scream that trembles
// about the centre. Each plays its cues in every tick of the pop-up.

#include <cstdint>

#include "scene/Random.h"
#include "scene/Scene.h"
#include "scene/SoundCues.h"
#include "score/Toning.h"

namespace score {

// The edge ghosts show only on windows larger than this along their edge
// axis; narrower windows hear them without seeing them.
inline constexpr int WideWindow = 1400;   // effects 1 .. 3
inline constexpr int TallWindow = 900;    // effects 4 and 5

// The first tick of a pop-up: draws the effect (1 .. 6), then the place of
// each ghost along its free axis, ghosts 1 .. 3 first (top), then 4 and 5
// (left). A window not larger than a ghost leaves it at 0.
std::int32_t chooseScare(scene::Scene& s, scene::Random& random);

// Every tick: the effect's ghost jumps to one of its two edges (or the
// scream trembles by a pixel) and its cues play. The scares setting hides
// pictures only: the draws and the cues are the same for each.
void runScare(std::int32_t effect, scene::Scene& s, scene::Random& random, scene::SoundCues& cues,
              Scares scares = Scares::All);

// The end of a pop-up: every ghost and the scream hidden.
void hideScares(scene::Scene& s);

}  // namespace score
