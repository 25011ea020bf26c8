// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#pragma once
// Weight a small speaker can carry: a laptop's speakers give almost nothing
// under 150 Hz, where a boom, a thud or a drone has most of its energy. The
// sound's own low band is bent into its upper harmonics (165 Hz to a couple
// of kHz), which the ear hears as the same low note, and just enough of them
// is added for the sound to lose at most a given loudness through such a
// speaker. The low band itself stays as it was.

#include "sound/synth/LevelTargets.h"
#include "sound/synth/Pcm.h"

namespace sound::synth {

void addUpperHarmonics(Draft& draft, Measure measure, double maxLossLu);

}  // namespace sound::synth
