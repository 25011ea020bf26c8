// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#pragma once
// A sound as other speakers play it: summed to one speaker (a phone, a
// mono output), or through a small laptop speaker that gives nothing below
// about 150 Hz. Each is the loudness it loses there, in LU, measured as its
// level target measures it (loudest 400 ms, or the whole).

#include <span>
#include <vector>

#include "sound/synth/LevelTargets.h"

namespace sound::synth {

// The loudness of interleaved stereo at 44.1 kHz, by `measure`.
[[nodiscard]] double loudnessBy(std::span<const float> stereo, Measure measure);

// Both channels replaced by their mean, (L + R) / 2.
[[nodiscard]] std::vector<float> summedToMono(std::span<const float> stereo);
// Through a second-order (12 dB an octave) Butterworth high-pass at 150 Hz.
[[nodiscard]] std::vector<float> throughSmallSpeaker(std::span<const float> stereo);

[[nodiscard]] double monoLoss(std::span<const float> stereo, Measure measure);
[[nodiscard]] double smallSpeakerLoss(std::span<const float> stereo, Measure measure);

// The corner of the small speaker, and what a sound may lose through it
// or summed to mono.
inline constexpr double kSmallSpeakerHz = 150.0;
inline constexpr double kSmallSpeakerMaxLoss = 3.0;
inline constexpr double kMonoMaxLoss = 1.0;

}  // namespace sound::synth
