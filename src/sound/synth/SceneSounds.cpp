// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#include <cmath>

#include "sound/synth/Instruments.h"
#include "sound/synth/Libraries.h"
#include "sound/synth/Pcm.h"

namespace sound::synth {
namespace {

// Sample counts that give exactly the data sizes the scene's library has.
constexpr std::size_t kThudSamples = 8188;   // 8-bit mono
constexpr std::size_t kKnockSamples = 6582;  // 8-bit mono
constexpr std::size_t kGustFrames = 70371;   // 16-bit stereo: 281,484 bytes

SoundEntry thud() {
    constexpr int kRate = 11025;
    Samples s(kThudSamples, 0.0f);
    addThump(s, kRate, 0.0, 120, 45, 0.7, 1.0);
    // The noise dies with a time constant of 10 ms: after its 50 ms it is down to e^-5, under 1 %
    // of where it began.
    addFilteredNoise(
        s, kRate, 0.0, 0.05, [](double) { return 400.0; }, 1.0,
        [](double t) { return 1.5 * std::exp(-t / 0.01); }, 0x7401u);
    s.resize(kThudSamples);  // the stored size, with the ring faded below
    normalise(s, 0.7);
    fadeEdges(s, kRate, 0.0005, 0.1);
    return encodeMono({"Thud", kRate, 8, 0, 0}, s);
}

SoundEntry knock() {
    constexpr int kRate = 11025;
    Samples s(kKnockSamples, 0.0f);
    // Three knocks on a wooden door.
    for (double at : {0.0, 0.16, 0.32}) {
        // The seed is the same each time round, so the three knocks share one noise burst.
        addFilteredNoise(
            s, kRate, at, 0.1, [](double) { return 700.0; }, 5.0,
            [](double t) { return 2.5 * std::exp(-t / 0.015); }, 0x7402u);
        addThump(s, kRate, at, 200, 110, 0.08, 0.4);
    }
    // 6582 samples are 0.597 s, so the last knock, at 0.32 s, keeps about 0.28 s to ring in.
    s.resize(kKnockSamples);
    normalise(s, 0.7);
    fadeEdges(s, kRate, 0.0005, 0.05);
    return encodeMono({"Knock", kRate, 8, 0, 0}, s);
}

SoundEntry gust() {
    constexpr int kRate = 44100;
    const double length = static_cast<double>(kGustFrames) / kRate;
    Samples left(kGustFrames, 0.0f);
    Samples right(kGustFrames, 0.0f);
    // Zero at both ends and 1 halfway, so the gust fades by itself. t must stay between 0 and
    // length: just past it the sine is negative, and its power of 1.5 is NaN.
    auto shape = [length](double t) { return std::pow(std::sin(kPi * t / length), 1.5); };
    // The centre climbs from 400 to 1800 Hz here while the right channel falls from 1800 to 400;
    // they cross at 1100 Hz halfway. Separate seeds give each side its own noise.
    addFilteredNoise(
        left, kRate, 0.0, length, [length](double t) { return 400.0 + 1400.0 * t / length; }, 1.5, shape, 0x7403u);
    addFilteredNoise(
        right, kRate, 0.0, length, [length](double t) { return 1800.0 - 1400.0 * t / length; }, 1.5, shape,
        0x7404u);
    left.resize(kGustFrames);
    right.resize(kGustFrames);
    normalise(left, 0.7);
    normalise(right, 0.7);
    return encodeStereo({"Gust", kRate, 16, 0, 0}, left, right);
}

}  // namespace

SoundTable makeSceneLibrary() {
    SoundTable table;
    table.Add(thud());
    table.Add(knock());
    table.Add(gust());
    return table;
}

}  // namespace sound::synth
