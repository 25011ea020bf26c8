// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

// The master stage: gain, then a limiter that never lets a sample past full
// scale and leaves quiet signals alone.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "sound/MasterStage.h"
#include "sound/Mixer.h"

namespace sound {
namespace {

// Interleaved stereo: a sine on the left, a slower one on the right.
std::vector<float> sines(std::size_t frames, float amplitude) {
    std::vector<float> v(2 * frames);
    for (std::size_t i = 0; i < frames; ++i) {
        v[2 * i] = amplitude * static_cast<float>(std::sin(0.031 * static_cast<double>(i)));
        v[2 * i + 1] = amplitude * static_cast<float>(std::sin(0.017 * static_cast<double>(i) + 1.0));
    }
    return v;
}

float peakOf(const std::vector<float>& v) {
    float top = 0;
    for (float x : v) top = std::max(top, std::fabs(x));
    return top;
}

TEST(MasterStage, QuietSignalsAtUnityPassBitForBit) {
    MasterStage stage;
    for (float amplitude : {0.0f, 0.001f, 0.3f, 0.89f}) {
        auto signal = sines(4096, amplitude);
        const auto before = signal;
        stage.process(signal);
        EXPECT_EQ(signal, before) << amplitude;
    }
}

TEST(MasterStage, ManyFullScaleVoicesNeverGoPastTheCeiling) {
    // Sixteen voices of full-scale square waves in and out of phase: sums
    // of up to 16 times full scale, with steps at every edge.
    constexpr std::size_t kFrames = 20000;
    std::vector<std::vector<std::int16_t>> sounds(16, std::vector<std::int16_t>(2 * kFrames));
    std::vector<Voice> voices;
    for (std::size_t s = 0; s < sounds.size(); ++s) {
        for (std::size_t i = 0; i < kFrames; ++i) {
            const bool up = (i / (7 + s * 13)) % 2 == 0;
            const bool rightUp = s % 2 == 0 ? up : !up;
            sounds[s][2 * i] = up ? 32767 : -32768;
            sounds[s][2 * i + 1] = rightUp ? 32767 : -32768;
        }
        voices.push_back(Voice{sounds[s].data(), 2, kFrames, 0, true, 1.0f, 1.0f});
    }
    MasterStage stage;
    std::vector<float> period(2 * 512);
    float top = 0;
    for (int p = 0; p < 30; ++p) {
        mixVoices(voices, period);
        stage.process(period);
        top = std::max(top, peakOf(period));
    }
    EXPECT_LE(top, MasterStage::kCeiling);
    EXPECT_GT(top, 0.9f) << "the limiter holds loud passages near the ceiling, not far below";
}

TEST(MasterStage, AfterALoudPassageQuietSignalsComeBackUnchanged) {
    MasterStage stage;
    auto loud = sines(2000, 4.0f);
    stage.process(loud);
    EXPECT_LE(peakOf(loud), MasterStage::kCeiling);
    // Within half a second the limiter has let go again.
    auto settle = sines(22050, 0.2f);
    stage.process(settle);
    auto quiet = sines(1000, 0.2f);
    const auto before = quiet;
    stage.process(quiet);
    EXPECT_EQ(quiet, before);
}

TEST(MasterStage, GainChangesAreReachedWithinTheRamp) {
    struct Case {
        float gain;
    };
    for (const Case c : {Case{0.5f}, Case{0.0316228f}, Case{0.0f}, Case{1.0f}}) {
        MasterStage stage;
        stage.setGain(c.gain);
        EXPECT_EQ(stage.gain(), c.gain);
        auto ramp = sines(MasterStage::kRampFrames, 0.5f);
        stage.process(ramp);
        auto after = sines(1000, 0.5f);
        const auto dry = after;
        stage.process(after);
        for (std::size_t i = 0; i < after.size(); ++i) {
            ASSERT_FLOAT_EQ(after[i], dry[i] * c.gain) << c.gain << " at " << i;
        }
    }
}

TEST(MasterStage, SilenceIsExactAndTheWayBackHasNoJump) {
    MasterStage stage;
    stage.setGain(0.0f);
    auto ramp = sines(MasterStage::kRampFrames + 10, 0.5f);
    stage.process(ramp);
    auto muted = sines(512, 0.5f);
    stage.process(muted);
    EXPECT_EQ(peakOf(muted), 0.0f);
    // Back on: the first frames rise from silence instead of jumping.
    stage.setGain(1.0f);
    std::vector<float> dc(2 * 64, 0.5f);
    stage.process(dc);
    EXPECT_LT(dc[0], 0.01f);
    for (std::size_t i = 2; i < dc.size(); i += 2) {
        EXPECT_GE(dc[i], dc[i - 2]);
        EXPECT_LT(dc[i] - dc[i - 2], 0.5f / MasterStage::kRampFrames * 1.01f);
    }
}

}  // namespace
}  // namespace sound
