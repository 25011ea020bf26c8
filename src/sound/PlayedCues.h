// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#pragma once
// What the player hears of a set of cues started at the same moment: the
// library's buffers made by the audio component and mixed period by period
// on a null device, master stage included, until every cue has ended.
// For measuring levels; the game itself never needs it.

#include <span>
#include <vector>

#include "scene/Cues.h"
#include "sound/SoundLib.h"

namespace sound {

// Interleaved stereo at the output rate. Stops after `maxSeconds` for cues
// that would play longer.
[[nodiscard]] std::vector<float> playTogether(SoundLib& library, std::span<const scene::Cue> cues,
                                              double maxSeconds = 60.0);

}  // namespace sound
