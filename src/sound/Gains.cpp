// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#include "sound/Gains.h"

#include <algorithm>
#include <cmath>

namespace sound {

float gainFromUnits(std::int32_t units) {
    if (units <= kSilenceUnits) {
        return 0.0f;
    }
    return static_cast<float>(std::pow(10.0, static_cast<double>(units) / 2000.0));
}

StereoGain gainsFor(std::int32_t pan, std::int32_t volume) {
    // Widened so that extreme stored values cannot overflow.
    const std::int64_t left = std::int64_t{volume} - std::max<std::int64_t>(pan, 0);
    const std::int64_t right = std::int64_t{volume} + std::min<std::int64_t>(pan, 0);
    auto clampUnits = [](std::int64_t u) {
        return static_cast<std::int32_t>(std::clamp<std::int64_t>(u, kSilenceUnits, 0));
    };
    return {gainFromUnits(clampUnits(left)), gainFromUnits(clampUnits(right))};
}

}  // namespace sound
