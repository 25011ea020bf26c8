// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#pragma once
// The ambience: background sounds all the time, and lightning that lights
// the window white or shows the face in the board's backdrop whenever the
// title menu is not up. One tick every 500 ms for the life of the program.

#include "scene/Random.h"
#include "scene/Scene.h"
#include "scene/SoundCues.h"

namespace score {

// One tick. A flash lasts until the next tick without one.
void tickAmbience(scene::Scene& s, scene::Random& random, scene::SoundCues& cues);

}  // namespace score
