// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#pragma once
// The ambience: background sounds all the time, and lightning that lights
// the window white or shows the face in the board's backdrop whenever the
// title menu is not up. One tick every 500 ms for the life of the program.

#include "scene/Random.h"
#include "scene/Scene.h"
#include "scene/SoundCues.h"
#include "score/Toning.h"

namespace score {

// One tick. A flash lasts until the next tick without one; the lightning
// setting changes what a flash shows, never the draws.
void tickAmbience(scene::Scene& s, scene::Random& random, scene::SoundCues& cues,
                  Lightning lightning = Lightning::Full);

// The bed sounds carry on: a tick that asks for one in its last 500 ms
// starts it afresh at once, under the old one's end, so the bed never lapses
// while the ticks come late.
void joinBed(scene::SoundCues& cues);

// The window's colour during a dimmed flash: a dark blue-grey, which over
// the black margins moves the screen's mean luminance by a few percent.
inline constexpr ui::Rgb DimGlow = ui::rgb(30, 34, 46);

}  // namespace score
