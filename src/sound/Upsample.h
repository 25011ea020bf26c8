#pragma once
// Raises the rate of interleaved stereo float samples by a whole factor
// (11,025 and 22,050 Hz to 44,100 Hz are factors 4 and 2) with a windowed
// sinc filter. Several times faster than a general resampler, which
// matters for the long pieces of music made into buffers at start-up.

#include <span>
#include <vector>

namespace sound {

inline constexpr int kMaxUpsampleFactor = 8;

// factor in 1 … kMaxUpsampleFactor; the result has factor times as many
// frames as the input.
[[nodiscard]] std::vector<float> upsampleStereo(std::span<const float> frames, int factor);

}  // namespace sound
