// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#pragma once
// Raises the rate of interleaved stereo float samples by a whole factor
// (11,025 and 22,050 Hz to 44,100 Hz are factors 4 and 2) with a windowed
// sinc filter. Several times faster than a general resampler, which
// matters for the long pieces of music made into buffers at start-up.

#include <cstdint>
#include <span>
#include <vector>

namespace sound {

inline constexpr int kMaxUpsampleFactor = 8;

// factor in 1 … kMaxUpsampleFactor; the result has factor times as many
// frames as the input.
[[nodiscard]] std::vector<float> upsampleStereo(std::span<const float> frames, int factor);

// The same for interleaved samples of 1 or 2 channels, each output sample
// rounded to 16 bits (full scale is 1.0, as 32768) and clipped.
[[nodiscard]] std::vector<std::int16_t> upsampleTo16(std::span<const float> samples, int channels, int factor);

}  // namespace sound
