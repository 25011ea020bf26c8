// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#pragma once
// Raises a sound's rate by a whole factor (11,025 and 22,050 Hz to
// 44,100 Hz are factors 4 and 2) with a windowed sinc filter, as it is
// mixed: buffers keep each sound at its own rate, which halves or quarters
// what they hold, and the mixer filters only the frames of each period.

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace sound {

inline constexpr int kMaxUpsampleFactor = 8;
// Weights of one phase of the filter: the input samples each side of an
// output sample that it reaches, and the one under it.
inline constexpr std::size_t kUpsampleTaps = 25;

// The filter for one factor (1 … kMaxUpsampleFactor): `factor` phases of
// kUpsampleTaps weights, phase 0 first. Made on the game's thread, before
// a voice uses it: the mixer neither computes nor allocates.
[[nodiscard]] std::vector<float> upsampleTaps(int factor);

// Adds output frames [first, first + n) of the sound `in` (interleaved
// 16-bit frames of `channels` samples at the lower rate) raised by
// `factor` with `taps` into `out` (interleaved stereo, n frames): the left
// channel weighted by `left`, the right by `right`; a mono sound goes to
// both sides. Beyond its ends the sound is silence; factor 1 adds the
// samples as they are. Never allocates.
void addUpsampled(std::span<const std::int16_t> in, int channels, int factor, const float* taps, std::size_t first,
                  std::size_t n, float left, float right, float* out) noexcept;

// The whole raised sound as interleaved stereo floats, full scale 1.0;
// factor times as many frames as the input.
[[nodiscard]] std::vector<float> upsample(std::span<const std::int16_t> in, int channels, int factor);

}  // namespace sound
