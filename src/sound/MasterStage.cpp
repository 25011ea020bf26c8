// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#include "sound/MasterStage.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "sound/OutputFormat.h"

namespace sound {
namespace {

// The gain comes back with this time constant once peaks stop: most of
// the way in a tenth of a second, all of it (to within 0.01 dB, where it
// steps to unity under the attack's smoothing) in 0.4 s.
constexpr double kReleaseSeconds = 0.06;
// The needed gain is rounded down by this, so that float arithmetic in the
// ramp never lands a hair above the ceiling.
constexpr float kMargin = 0.9999f;

static_assert(MasterStage::kLookAheadFrames == MasterStage::kAttackFrames + MasterStage::kDetectorHalf - 1);
static_assert(MasterStage::kLookAheadFrames * 1000 <= 2 * static_cast<std::size_t>(kOutputRate));

}  // namespace

MasterStage::MasterStage(Detection detection)
    : held_{},
      release_(static_cast<float>(std::exp(-1.0 / (kReleaseSeconds * kOutputRate)))),
      skipQuiet_(detection == Detection::WhereNeeded) {
    // A windowed sinc (Kaiser-like cosine window) through 12 neighbours,
    // normalised per phase so a constant passes at its own level.
    const auto half = static_cast<double>(kDetectorHalf);
    for (std::size_t p = 0; p < 3; ++p) {
        const double frac = static_cast<double>(p + 1) / 4.0;
        double sum = 0.0;
        std::array<double, 2 * kDetectorHalf> w{};
        for (std::size_t j = 0; j < w.size(); ++j) {
            // Neighbour j sits at offset j - (half - 1) from the left sample.
            const double x = static_cast<double>(j) - (half - 1.0) - frac;
            const double sinc = std::sin(std::numbers::pi * x) / (std::numbers::pi * x);
            const double window = 0.5 + 0.5 * std::cos(std::numbers::pi * x / (half + 0.5));
            w[j] = sinc * window;
            sum += w[j];
        }
        for (std::size_t j = 0; j < w.size(); ++j) phases_[p][j] = static_cast<float>(w[j] / sum);
    }
    // An interpolated point is at most the sum of its weights' sizes times
    // the largest neighbour; the sample itself has weight 1. The float sums
    // of the detector stray from the exact ones by far less than the 1e-4
    // kept in hand.
    double reach = 1.0;
    for (const auto& w : phases_) {
        double sum = 0.0;
        for (float x : w) sum += std::fabs(static_cast<double>(x));
        reach = std::max(reach, sum);
    }
    quietLevel_ = static_cast<float>(static_cast<double>(kCeiling) / reach * (1.0 - 1e-4));
    reset();
}

void MasterStage::reset() noexcept {
    for (auto& h : history_) h.fill(0.0f);
    delay_.fill(0.0f);
    needed_.fill(1.0f);
    held_.fill(1.0f);
    neededBelow_ = 0;
    heldBelow_ = 0;
    envelope_ = 1.0f;
    quietFrames_ = 0;
}

void MasterStage::setGain(float gain) noexcept {
    gain = std::max(0.0f, gain);
    if (gain == target_) {
        return;
    }
    target_ = gain;
    rampLeft_ = kRampFrames;
    step_ = (target_ - current_) / static_cast<float>(kRampFrames);
}

float MasterStage::truePeakNow() const noexcept {
    float peak = 0.0f;
    constexpr std::size_t n = 2 * kDetectorHalf;
    for (std::size_t c = 0; c < 2; ++c) {
        // Oldest first: h[j] is neighbour j.
        const float* h = history_[c].data() + historyAt_;
        peak = std::max(peak, std::fabs(h[kDetectorHalf - 1]));
        for (const auto& w : phases_) {
            float v = 0.0f;
            for (std::size_t j = 0; j < n; ++j) v += w[j] * h[j];
            peak = std::max(peak, std::fabs(v));
        }
    }
    return peak;
}

void MasterStage::limit(float& left, float& right) noexcept {
    constexpr std::size_t n = 2 * kDetectorHalf;
    history_[0][historyAt_] = history_[0][historyAt_ + n] = left;
    history_[1][historyAt_] = history_[1][historyAt_ + n] = right;
    historyAt_ = (historyAt_ + 1) % n;

    // The gain the newest detected stretch needs, held over the attack.
    const float peak = truePeakNow();
    const float need = peak > kCeiling ? kCeiling / peak * kMargin : 1.0f;
    if (needed_[neededAt_] < 1.0f) --neededBelow_;
    if (need < 1.0f) ++neededBelow_;
    needed_[neededAt_] = need;
    neededAt_ = (neededAt_ + 1) % needed_.size();
    float hold = 1.0f;
    if (neededBelow_ > 0) {
        for (float g : needed_) hold = std::min(hold, g);
    }
    // Falls at once to what is held, comes back with the release.
    if (hold <= envelope_) {
        envelope_ = hold;
    } else {
        envelope_ = hold + (envelope_ - hold) * release_;
        if (hold == 1.0f && envelope_ > 0.999f) envelope_ = 1.0f;
    }
    if (held_[heldAt_] < 1.0f) --heldBelow_;
    if (envelope_ < 1.0f) ++heldBelow_;
    held_[heldAt_] = envelope_;
    heldAt_ = (heldAt_ + 1) % held_.size();
    // Averaged over the attack: a ramp that reaches each held value by the
    // time the frame that needs it leaves.
    float gain = 1.0f;
    if (heldBelow_ > 0) {
        double sum = 0.0;
        for (float g : held_) sum += g;
        gain = static_cast<float>(sum / static_cast<double>(held_.size()));
    }

    float& outLeft = delay_[2 * delayAt_];
    float& outRight = delay_[2 * delayAt_ + 1];
    const float leavingLeft = outLeft;
    const float leavingRight = outRight;
    outLeft = left;
    outRight = right;
    delayAt_ = (delayAt_ + 1) % kLookAheadFrames;
    if (gain < 1.0f) {
        left = leavingLeft * gain;
        right = leavingRight * gain;
    } else {
        left = leavingLeft;
        right = leavingRight;
    }
}

void MasterStage::pass(float& left, float& right) noexcept {
    // What limit does when the detected peak is under the ceiling and
    // nothing is held: every gain it keeps stays 1, and the frame that
    // leaves is the one kLookAheadFrames older, untouched.
    constexpr std::size_t n = 2 * kDetectorHalf;
    history_[0][historyAt_] = history_[0][historyAt_ + n] = left;
    history_[1][historyAt_] = history_[1][historyAt_ + n] = right;
    historyAt_ = historyAt_ + 1 == n ? 0 : historyAt_ + 1;
    neededAt_ = neededAt_ + 1 == needed_.size() ? 0 : neededAt_ + 1;
    heldAt_ = heldAt_ + 1 == held_.size() ? 0 : heldAt_ + 1;
    float& outLeft = delay_[2 * delayAt_];
    float& outRight = delay_[2 * delayAt_ + 1];
    std::swap(outLeft, left);
    std::swap(outRight, right);
    delayAt_ = delayAt_ + 1 == kLookAheadFrames ? 0 : delayAt_ + 1;
}

void MasterStage::process(std::span<float> frames) noexcept {
    const std::size_t n = frames.size() / 2;
    ++periods_;
    if (rampLeft_ == 0 && current_ == 0.0f) {
        std::fill(frames.begin(), frames.end(), 0.0f);
        reset();
        return;
    }
    const std::size_t limitedBefore = heldBelow_;
    bool limited = limitedBefore > 0;
    for (std::size_t i = 0; i < n; ++i) {
        if (rampLeft_ > 0) {
            current_ = --rampLeft_ == 0 ? target_ : current_ + step_;
        }
        float left = frames[2 * i];
        float right = frames[2 * i + 1];
        if (current_ != 1.0f) {
            left *= current_;
            right *= current_;
        }
        const bool quiet = std::fabs(left) <= quietLevel_ && std::fabs(right) <= quietLevel_;
        quietFrames_ = quiet ? std::min(quietFrames_ + 1, 2 * kDetectorHalf) : 0;
        if (skipQuiet_ && quietFrames_ == 2 * kDetectorHalf && neededBelow_ == 0 && heldBelow_ == 0 && envelope_ == 1.0f) {
            pass(left, right);
        } else {
            limit(left, right);
        }
        limited = limited || heldBelow_ > 0;
        frames[2 * i] = left;
        frames[2 * i + 1] = right;
    }
    if (limited) ++limitedPeriods_;
}

}  // namespace sound
