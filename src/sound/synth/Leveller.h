// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#pragma once
// Levels the game's sounds by loudness: each is measured as the game plays
// it and scaled to its target (LevelTargets.h), then every group of cues the
// game starts together is given the headroom to stay under the true-peak
// ceiling.

#include <array>
#include <optional>
#include <vector>

#include "scene/Cues.h"
#include "sound/SoundEntry.h"
#include "sound/synth/Pcm.h"

namespace sound::synth {

// A library entry as the game plays it: decoded, its Volume and Pan
// applied, raised to 44.1 kHz, interleaved stereo.
[[nodiscard]] std::vector<float> playedAt44100(const SoundEntry& entry);

using Drafts = std::array<std::optional<Draft>, scene::CueCount>;

// Scales the drafts in place.
void levelToTargets(Drafts& drafts);

}  // namespace sound::synth
