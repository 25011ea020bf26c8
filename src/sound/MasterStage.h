// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#pragma once
// The last stage of the mix: a master gain (the player's volume, or silence
// when the sound is off), then a peak limiter with a soft knee, so that no
// combination of voices can put a sample past full scale. Signals below the
// knee at unity gain pass bit for bit unchanged. It never allocates and
// keeps only a few numbers, so it runs inside the audio callback.

#include <span>

namespace sound {

class MasterStage {
public:
    // The limiter's output never goes above this (−0.5 dBFS).
    static constexpr float kCeiling = 0.9440609f;
    // Peaks below this (−1 dBFS, where the library keeps even the cues the
    // game starts together) are left alone, and the limiter lets go
    // within half a second of the last peak above it.
    static constexpr float kKneeStart = 0.8912509f;
    // A change of gain is spread over this many frames (10 ms), so volume
    // steps and the mute take effect at once without a click.
    static constexpr int kRampFrames = 441;

    MasterStage();

    // The linear gain the stage moves to (0 for silence).
    void setGain(float gain) noexcept;
    [[nodiscard]] float gain() const noexcept { return target_; }

    // Applies gain and limiter in place to interleaved stereo frames.
    void process(std::span<float> frames) noexcept;

private:
    [[nodiscard]] static float limiterGain(float peak) noexcept;

    float target_ = 1.0f;
    float current_ = 1.0f;
    float step_ = 0.0f;
    int rampLeft_ = 0;
    // The limiter's gain: drops at once to what a peak needs, recovers
    // with the release time.
    float envelope_ = 1.0f;
    float release_;
};

}  // namespace sound
