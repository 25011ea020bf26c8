// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#include "sound/MasterStage.h"

#include <algorithm>
#include <cmath>

#include "sound/OutputFormat.h"

namespace sound {
namespace {

constexpr double kReleaseSeconds = 0.06;
// The knee spans 1 dB, from −1 dBFS to 0 dBFS at the input, and the curve
// meets the −0.5 dBFS ceiling at its top.
constexpr double kThresholdDb = -0.5;
constexpr double kKneeDb = 1.0;
constexpr double kKneeStartDb = kThresholdDb - kKneeDb / 2.0;

}  // namespace

MasterStage::MasterStage()
    : release_(static_cast<float>(std::exp(-1.0 / (kReleaseSeconds * kOutputRate)))) {}

void MasterStage::setGain(float gain) noexcept {
    gain = std::max(0.0f, gain);
    if (gain == target_) {
        return;
    }
    target_ = gain;
    rampLeft_ = kRampFrames;
    step_ = (target_ - current_) / static_cast<float>(kRampFrames);
}

float MasterStage::limiterGain(float peak) noexcept {
    if (peak <= kKneeStart) {
        return 1.0f;
    }
    const double x = 20.0 * std::log10(static_cast<double>(peak));
    double y = kThresholdDb;
    if (x < kThresholdDb + kKneeDb / 2.0) {
        const double over = x - kKneeStartDb;
        y = x - over * over / (2.0 * kKneeDb);
    }
    // Rounded down a hair so that peak × gain stays under the ceiling in
    // float arithmetic too.
    return static_cast<float>(std::pow(10.0, (y - x) / 20.0) * 0.99999);
}

void MasterStage::process(std::span<float> frames) noexcept {
    const std::size_t n = frames.size() / 2;
    if (rampLeft_ == 0 && current_ == 0.0f) {
        std::fill(frames.begin(), frames.end(), 0.0f);
        envelope_ = 1.0f;
        return;
    }
    for (std::size_t i = 0; i < n; ++i) {
        if (rampLeft_ > 0) {
            current_ = --rampLeft_ == 0 ? target_ : current_ + step_;
        }
        float left = frames[2 * i] * current_;
        float right = frames[2 * i + 1] * current_;
        const float wanted = limiterGain(std::max(std::fabs(left), std::fabs(right)));
        if (wanted < envelope_) {
            envelope_ = wanted;
        } else if (envelope_ < 1.0f) {
            envelope_ = wanted + (envelope_ - wanted) * release_;
            if (envelope_ > 0.999f) {
                envelope_ = 1.0f;
            }
        }
        if (envelope_ < 1.0f) {
            left *= envelope_;
            right *= envelope_;
        }
        frames[2 * i] = left;
        frames[2 * i + 1] = right;
    }
}

}  // namespace sound
