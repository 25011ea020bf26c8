// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#pragma once
// The floating score: the number rises from where it was scored, shrinking
// as it goes, over a red splat that sinks and shrinks beneath it, while a
// scare effect runs. One tick every 100 ms until the number has left the
// board; the pop-up is started by the game when it scores.

#include <cstdint>

#include "scene/Random.h"
#include "scene/Scene.h"
#include "scene/SoundCues.h"
#include "score/Toning.h"

namespace score {

inline constexpr int PopupRise = 70;         // px per tick
inline constexpr int PopupFontStep = 2;      // pt per tick
inline constexpr int PopupSmallestFont = 8;  // pt
inline constexpr int PopupGone = -40;        // top at which the number has left the board
inline constexpr int SplatSink = 10;         // px per tick
inline constexpr int SplatShrink = 5;        // px per tick, width and height
inline constexpr int SplatSize = 50;

// One tick. scareEffect is 0 while no pop-up runs and the running effect
// otherwise; the first tick chooses it, the last sets it back to 0.
// The scares setting says which of the effect's pictures show.
void tickScorePopup(scene::Scene& s, std::int32_t& scareEffect, scene::Random& random, scene::SoundCues& cues,
                    Scares scares = Scares::All);

}  // namespace score
