// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#pragma once
// The two libraries the build makes: the small one stored with the scene
// (held until the game's file has been read) and the game's own file with
// a sound for every cue.

#include "sound/SoundTable.h"

namespace sound::synth {

// "Thud", "Knock", "Gust": 8-bit mono 11,025 Hz of 8,188 and 6,582 bytes,
// and 16-bit stereo 44,100 Hz of 281,484 bytes.
SoundTable makeSceneLibrary();

// Every cue of the game (scene/Cues.h), in cue order.
SoundTable makeGameLibrary();

}  // namespace sound::synth
