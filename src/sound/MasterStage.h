// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#pragma once
// The last stage of the mix: a master gain (the player's volume, or silence
// when the sound is off), then a look-ahead true-peak limiter, so that no
// combination of voices can put the signal past the ceiling, even between
// samples. The limiter sees each peak coming (kLookAheadFrames ahead, so
// everything leaves the stage that much later), lowers its gain smoothly
// over the look-ahead so the peak arrives at the ceiling and not above it,
// and lets go over tens of milliseconds: no sample is ever flattened.
// While nothing reaches the ceiling, the signal passes bit for bit. It never
// allocates and keeps only fixed arrays, so it runs inside the audio
// callback.

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

namespace sound {

class MasterStage {
public:
    // The highest true peak that leaves the stage: −1.2 dBTP, a little
    // under −1 dBTP for what an oversampled meter may find beyond ours.
    static constexpr float kCeiling = 0.8709636f;
    // Frames from a sample entering to it leaving (2 ms at 44.1 kHz).
    static constexpr std::size_t kLookAheadFrames = 88;
    // A change of gain is spread over this many frames (10 ms), so volume
    // steps and the mute take effect at once without a click.
    static constexpr int kRampFrames = 441;

    // Where the peak detector runs. Its sums are the stage's main cost, and
    // a frame whose 2 * kDetectorHalf neighbours are all too quiet for any
    // interpolation of them to reach the ceiling cannot need it while the
    // limiter rests; those frames only pass through the delay (bit for
    // bit what the detector would have let through). EveryFrame runs it on
    // every frame, the plain form the other must equal.
    enum class Detection { WhereNeeded, EveryFrame };

    explicit MasterStage(Detection detection = Detection::WhereNeeded);

    // The linear gain the stage moves to (0 for silence).
    void setGain(float gain) noexcept;
    [[nodiscard]] float gain() const noexcept { return target_; }

    // Applies gain and limiter in place to interleaved stereo frames.
    void process(std::span<float> frames) noexcept;

    // Calls of process so far, and how many of them the limiter acted in.
    [[nodiscard]] std::uint64_t periods() const noexcept { return periods_; }
    [[nodiscard]] std::uint64_t limitedPeriods() const noexcept { return limitedPeriods_; }

    // The frames of the gain's ramp down to a peak; kLookAheadFrames is
    // this and the oversampling filter's own delay.
    static constexpr std::size_t kAttackFrames = 83;
    // Input samples each side of a point the peak detector interpolates.
    static constexpr std::size_t kDetectorHalf = 6;

private:
    // The limiter on one frame that entered after the master gain; returns
    // the frame that leaves, kLookAheadFrames older.
    void limit(float& left, float& right) noexcept;
    // The same for a frame the detector can skip (see Detection).
    void pass(float& left, float& right) noexcept;
    // The highest of both channels between the newest-but-kDetectorHalf
    // sample and the one after it, interpolated at four points a sample.
    [[nodiscard]] float truePeakNow() const noexcept;
    void reset() noexcept;

    float target_ = 1.0f;
    float current_ = 1.0f;
    float step_ = 0.0f;
    int rampLeft_ = 0;

    // The last 2 * kDetectorHalf input frames of each channel, a ring
    // written twice over so that the newest run is always contiguous.
    std::array<std::array<float, 4 * kDetectorHalf>, 2> history_{};
    std::size_t historyAt_ = 0;
    // Interpolation weights of the points a quarter, a half and three
    // quarters of the way to the next sample.
    std::array<std::array<float, 2 * kDetectorHalf>, 3> phases_{};
    // The frames waiting to leave (a ring of kLookAheadFrames).
    std::array<float, 2 * kLookAheadFrames> delay_{};
    std::size_t delayAt_ = 0;
    // The gain each of the last kAttackFrames + 1 detected points needs
    // (a ring), and how many of them need less than 1.
    std::array<float, kAttackFrames + 1> needed_{};
    std::size_t neededAt_ = 0;
    std::size_t neededBelow_ = 0;
    // The held gain with its release, for the last kAttackFrames frames (a
    // ring), averaged into the gain applied; how many are below 1.
    std::array<float, kAttackFrames> held_{};
    std::size_t heldAt_ = 0;
    std::size_t heldBelow_ = 0;
    float envelope_ = 1.0f;
    float release_;

    // No interpolated point of input samples all at most this far from 0
    // can be above the ceiling (with a margin for float rounding).
    float quietLevel_ = 0.0f;
    bool skipQuiet_ = true;
    // Frames in a row, the newest included, that were at most quietLevel_.
    std::size_t quietFrames_ = 0;

    std::uint64_t periods_ = 0;
    std::uint64_t limitedPeriods_ = 0;
};

}  // namespace sound
