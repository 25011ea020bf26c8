// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#pragma once
// Pan and volume in the library's units (hundredths of a decibel) turned
// into linear gains for the two output channels. Volume attenuates both
// sides; a pan attenuates only the side it moves away from.

#include <cstdint>

namespace sound {

constexpr std::int32_t kSilenceUnits = -10000;
constexpr std::int32_t kFullLeft = -10000;
constexpr std::int32_t kFullRight = 10000;

// 10^(units / 2000), and exactly 0 at -10000 units or below.
[[nodiscard]] float gainFromUnits(std::int32_t units);

struct StereoGain {
    float left = 1.0f;
    float right = 1.0f;
};

// left = volume - max(pan, 0), right = volume + min(pan, 0).
[[nodiscard]] StereoGain gainsFor(std::int32_t pan, std::int32_t volume);

}  // namespace sound
