// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

// The master stage: gain, then a look-ahead limiter that keeps the true
// peak under its ceiling whatever comes in, never flattens a sample, and
// leaves quiet signals alone, only later by its look-ahead.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <vector>

#include "sound/MasterStage.h"
#include "sound/Mixer.h"
#include "sound/synth/Dsp.h"
#include "sound/synth/Loudness.h"

namespace sound {
namespace {

constexpr std::size_t kDelay = MasterStage::kLookAheadFrames;

// Interleaved stereo: a sine on the left, a slower one on the right.
std::vector<float> sines(std::size_t frames, float amplitude, std::size_t from = 0) {
    std::vector<float> v(2 * frames);
    for (std::size_t i = 0; i < frames; ++i) {
        const auto t = static_cast<double>(i + from);
        v[2 * i] = amplitude * static_cast<float>(std::sin(0.031 * t));
        v[2 * i + 1] = amplitude * static_cast<float>(std::sin(0.017 * t + 1.0));
    }
    return v;
}

float peakOf(const std::vector<float>& v) {
    float top = 0;
    for (float x : v) top = std::max(top, std::fabs(x));
    return top;
}

double truePeakOf(const std::vector<float>& v) { return synth::measureLoudness(v, 44100).truePeak; }

// The input as the stage hands it on: kDelay frames later.
std::vector<float> delayed(const std::vector<float>& in) {
    std::vector<float> v(in.size(), 0.0f);
    std::copy(in.begin(), in.end() - 2 * kDelay, v.begin() + 2 * kDelay);
    return v;
}

// Runs a signal through a fresh stage in periods of 512 frames.
std::vector<float> limited(std::vector<float> signal) {
    MasterStage stage;
    for (std::size_t at = 0; at < signal.size(); at += 2 * 512) {
        const std::size_t n = std::min<std::size_t>(2 * 512, signal.size() - at);
        stage.process(std::span(signal).subspan(at, n));
    }
    return signal;
}

TEST(MasterStage, LooksAheadAtMostTwoMilliseconds) {
    EXPECT_LE(kDelay * 1000.0 / 44100.0, 2.0);
    // A quiet click comes out exactly kDelay frames later, as it went in.
    std::vector<float> click(2 * 1024, 0.0f);
    click[2 * 100] = 0.5f;
    const auto out = limited(click);
    std::size_t at = 0;
    for (std::size_t i = 0; i < out.size(); i += 2) {
        if (out[i] != 0.0f) at = i / 2;
    }
    EXPECT_EQ(at, 100 + kDelay);
    EXPECT_EQ(out[2 * at], 0.5f);
}

TEST(MasterStage, QuietSignalsAtUnityPassBitForBit) {
    for (float amplitude : {0.0f, 0.001f, 0.3f, 0.85f}) {
        const auto signal = sines(4096, amplitude);
        EXPECT_EQ(limited(signal), delayed(signal)) << amplitude;
    }
}

// Every hostile input comes out with its true peak under -1 dBTP, and the
// gain that the limiter applies moves smoothly: it is never a clipper.
TEST(MasterStage, HostileInputsStayUnderTheCeilingWithoutFlatTops) {
    struct Case {
        const char* what;
        std::function<std::vector<float>()> make;
    };
    constexpr std::size_t kFrames = 20000;
    const Case cases[] = {
        {"sixteen full-scale square voices",
         [] {
             // In and out of phase: sums of up to 16 times full scale, with
             // steps at every edge.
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
             std::vector<float> mix(2 * kFrames);
             mixVoices(voices, mix);
             return mix;
         }},
        {"full-scale clicks, single and paired",
         [] {
             std::vector<float> v(2 * kFrames, 0.0f);
             for (std::size_t i = 500; i + 1 < kFrames; i += 1777) {
                 v[2 * i] = 1.0f;
                 v[2 * i + 1] = -1.0f;
                 if (i % 2 == 0) v[2 * i + 2] = -1.0f;  // a pair: a peak between samples
             }
             return v;
         }},
        {"a sine burst near the top of the band, four times full scale",
         [] {
             std::vector<float> v(2 * kFrames, 0.0f);
             for (std::size_t i = 3000; i < 9000; ++i) {
                 const auto x = static_cast<float>(4.0 * std::sin(2.0 * 3.14159265 * 11025.0 / 44100.0 * i + 0.785));
                 v[2 * i] = x;
                 v[2 * i + 1] = -x;
             }
             return v;
         }},
        {"a loud low sine that starts at its crest",
         [] {
             std::vector<float> v(2 * kFrames, 0.0f);
             for (std::size_t i = 2000; i < kFrames; ++i) {
                 v[2 * i] = v[2 * i + 1] = static_cast<float>(2.0 * std::cos(2.0 * 3.14159265 * 60.0 / 44100.0 * i));
             }
             return v;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto in = c.make();
        const auto out = limited(in);
        EXPECT_LE(truePeakOf(out), -1.0);
        EXPECT_GT(truePeakOf(out), -2.5) << "held near the ceiling, not far below";
        // The gain each frame got, where the input is large enough to
        // say, from one frame to the next.
        const auto dry = delayed(in);
        float worstStep = 0.0f;
        float lastGain = -1.0f;
        for (std::size_t i = 0; i < out.size() / 2; ++i) {
            const std::size_t c = std::fabs(dry[2 * i]) >= std::fabs(dry[2 * i + 1]) ? 2 * i : 2 * i + 1;
            if (std::fabs(dry[c]) < 0.05f) {
                lastGain = -1.0f;
                continue;
            }
            const float gain = out[c] / dry[c];
            ASSERT_GT(gain, 0.0f) << i;
            ASSERT_LE(gain, 1.0f) << i;
            if (lastGain >= 0.0f) worstStep = std::max(worstStep, std::fabs(gain - lastGain));
            lastGain = gain;
        }
        // A ramp over the look-ahead: even from full gain down to a
        // sixteenth, no frame's gain is more than 2 % from the last one's.
        EXPECT_LT(worstStep, 0.02f);
    }
}

// A low tone driven hard into the limiter gains nothing above 14 kHz: no
// crackle of flattened samples, only the tone at a lower level.
TEST(MasterStage, LimitingALowToneAddsNothingAtTheTop) {
    std::vector<float> in(2 * 44100, 0.0f);
    for (std::size_t i = 0; i < in.size() / 2; ++i) {
        const double envelope = std::min(1.0, static_cast<double>(i) / 441.0);  // no step at its start
        in[2 * i] = in[2 * i + 1] = static_cast<float>(3.0 * envelope * std::sin(2.0 * 3.14159265 * 80.0 / 44100.0 * i));
    }
    const auto out = limited(in);
    synth::Biquad high[2] = {synth::Biquad::highPass(44100, 14000.0), synth::Biquad::highPass(44100, 14000.0)};
    float top = 0.0f;
    for (std::size_t i = 0; i < out.size(); i += 2) {
        const float y = high[1].process(high[0].process(out[i]));
        if (i > 2 * 64) top = std::max(top, std::fabs(y));
    }
    EXPECT_LT(20.0 * std::log10(top), -50.0);
}

TEST(MasterStage, AfterALoudPassageQuietSignalsComeBackUnchanged) {
    auto signal = sines(2000, 4.0f);
    const auto settle = sines(22050, 0.2f, 2000);
    const auto quiet = sines(1000, 0.2f, 24050);
    signal.insert(signal.end(), settle.begin(), settle.end());
    signal.insert(signal.end(), quiet.begin(), quiet.end());
    const auto out = limited(signal);
    EXPECT_LE(truePeakOf(out), -1.0);
    // Within half a second the limiter has let go again.
    const auto dry = delayed(signal);
    const std::size_t from = out.size() - quiet.size();
    EXPECT_TRUE(std::equal(out.begin() + static_cast<std::ptrdiff_t>(from), out.end(),
                           dry.begin() + static_cast<std::ptrdiff_t>(from)));
}

// The detector skips frames among quiet neighbours while the limiter rests;
// what leaves is bit for bit what the detector on every frame gives, at
// the edge of quiet, through limiting and its release, and across gain
// ramps and the mute.
TEST(MasterStage, SkippingTheDetectorWhereQuietChangesNoSample) {
    // A quiet bed with isolated clicks of the given height every 997 frames.
    const auto clicks = [](float bed, float click) {
        auto v = sines(20000, bed);
        for (std::size_t i = 300; i < 20000; i += 997) v[2 * i + (i / 997) % 2] = (i / 997) % 3 == 0 ? -click : click;
        return v;
    };
    const auto joined = [](std::vector<std::vector<float>> parts) {
        std::vector<float> v;
        for (std::size_t k = 0; k < parts.size(); ++k) {
            for (std::size_t i = 0; i < parts[k].size(); ++i) v.push_back(parts[k][i]);
        }
        return v;
    };
    std::vector<float> noise(2 * 30000);
    std::uint32_t seed = 7;
    for (float& x : noise) {
        seed = seed * 1664525u + 1013904223u;
        x = (static_cast<float>(seed >> 8) / 16777216.0f - 0.5f) * ((seed >> 4) % 64 == 0 ? 2.0f : 1.1f);
    }
    struct Case {
        const char* name;
        std::vector<float> signal;
        std::vector<std::pair<std::size_t, float>> gains;  // (period, gain) set before that period
    };
    const std::vector<Case> cases{
        {"a quiet tone", sines(20000, 0.3f), {}},
        {"tones about the quiet level", joined({sines(8000, 0.6f), sines(8000, 0.7f), sines(8000, 0.86f)}), {}},
        {"clicks up to the ceiling", clicks(0.2f, 0.87f), {}},
        {"clicks past it", clicks(0.2f, 1.5f), {}},
        {"loud, then quiet, then loud", joined({sines(3000, 3.0f), sines(30000, 0.4f), sines(3000, 1.2f)}), {}},
        {"noise with spikes", noise, {}},
        {"gain steps", joined({sines(20000, 0.8f), sines(20000, 1.6f)}), {{5, 0.5f}, {20, 1.5f}, {40, 0.8f}, {60, 2.0f}}},
        {"the mute and back", sines(40000, 0.9f), {{10, 0.0f}, {30, 1.0f}, {50, 0.0f}, {52, 1.0f}}},
    };
    for (const Case& c : cases) {
        MasterStage skipping;
        MasterStage every(MasterStage::Detection::EveryFrame);
        auto a = c.signal;
        auto b = c.signal;
        std::size_t period = 0;
        for (std::size_t at = 0; at < a.size(); at += 2 * 512, ++period) {
            for (const auto& [when, gain] : c.gains) {
                if (when == period) {
                    skipping.setGain(gain);
                    every.setGain(gain);
                }
            }
            const std::size_t n = std::min<std::size_t>(2 * 512, a.size() - at);
            skipping.process(std::span(a).subspan(at, n));
            every.process(std::span(b).subspan(at, n));
        }
        ASSERT_EQ(a.size(), b.size());
        for (std::size_t i = 0; i < a.size(); ++i) ASSERT_EQ(a[i], b[i]) << c.name << " at sample " << i;
        EXPECT_EQ(skipping.limitedPeriods(), every.limitedPeriods()) << c.name;
    }
}

TEST(MasterStage, LetsGoWithinItsRelease) {
    // A single loud burst, then a steady tone under the ceiling: the gain
    // is back above -0.1 dB within 350 ms of the burst's end.
    auto signal = sines(500, 3.0f);
    const auto tone = sines(44100, 0.5f, 500);
    signal.insert(signal.end(), tone.begin(), tone.end());
    const auto out = limited(signal);
    const auto dry = delayed(signal);
    std::size_t lastLow = 0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        if (std::fabs(dry[i]) > 0.1f && out[i] / dry[i] < 0.9886f) lastLow = i / 2;
    }
    EXPECT_GT(lastLow, 500 + kDelay);
    EXPECT_LT(lastLow, 500 + kDelay + 44100 * 35 / 100);
    EXPECT_GT(lastLow, 500 + kDelay + 44100 / 50) << "no faster than a release of tens of milliseconds";
}

TEST(MasterStage, CountsThePeriodsItActsIn) {
    MasterStage stage;
    auto quiet = sines(512, 0.5f);
    stage.process(quiet);
    auto loud = sines(512, 2.0f);
    stage.process(loud);
    EXPECT_EQ(stage.periods(), 2u);
    EXPECT_EQ(stage.limitedPeriods(), 1u);
}

TEST(MasterStage, GainChangesAreReachedWithinTheRamp) {
    for (const float gain : {0.5f, 0.0316228f, 0.0f, 1.0f}) {
        MasterStage stage;
        stage.setGain(gain);
        EXPECT_EQ(stage.gain(), gain);
        auto signal = sines(MasterStage::kRampFrames + kDelay + 1000, 0.5f);
        const auto dry = delayed(signal);
        stage.process(signal);
        for (std::size_t i = 2 * (MasterStage::kRampFrames + kDelay); i < signal.size(); ++i) {
            ASSERT_FLOAT_EQ(signal[i], dry[i] * gain) << gain << " at " << i;
        }
    }
}

TEST(MasterStage, SilenceIsExactAndTheWayBackHasNoJump) {
    MasterStage stage;
    stage.setGain(0.0f);
    auto ramp = sines(MasterStage::kRampFrames + kDelay + 10, 0.5f);
    stage.process(ramp);
    auto muted = sines(512, 0.5f);
    stage.process(muted);
    EXPECT_EQ(peakOf(muted), 0.0f);
    // Back on: the first frames rise from silence instead of jumping.
    stage.setGain(1.0f);
    std::vector<float> dc(2 * 700, 0.5f);
    stage.process(dc);
    EXPECT_LT(dc[0], 0.01f);
    EXPECT_FLOAT_EQ(dc.back(), 0.5f);
    for (std::size_t i = 2; i < dc.size(); i += 2) {
        EXPECT_GE(dc[i], dc[i - 2]);
        EXPECT_LT(dc[i] - dc[i - 2], 0.5f / MasterStage::kRampFrames * 1.01f);
    }
}

}  // namespace
}  // namespace sound
