// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#include <cmath>

#include "sound/synth/Instruments.h"
#include "sound/synth/Pcm.h"
#include "sound/synth/Sounds.h"

namespace sound::synth {

Draft windLoop() {
    constexpr int kRate = 11025;
    constexpr double kLength = 4.0;
    Samples channels[2] = {Samples(frames(kLength, kRate), 0.0f), Samples(frames(kLength, kRate), 0.0f)};
    // One wind that both ears hear, and a gustier part of its own for
    // each: wide, yet as loud summed to one speaker as in two.
    Samples common(channels[0].size(), 0.0f);
    {
        Wander centre(0x26eu, kRate, 1.5);
        Wander gust(0x26fu, kRate, 0.7);
        addFilteredNoise(
            common, kRate, 0.0, kLength, [&](double) { return 500.0 + 300.0 * centre.next(); }, 3.0,
            [&](double) { return 0.8 + 0.5 * gust.next(); }, 0x273u);
    }
    for (int side = 0; side < 2; ++side) {
        Wander centre(0x270u + static_cast<std::uint32_t>(side), kRate, 1.5);
        Wander gust(0x272u + static_cast<std::uint32_t>(side), kRate, 0.7);
        addFilteredNoise(
            channels[side], kRate, 0.0, kLength, [&](double) { return 500.0 + 300.0 * centre.next(); }, 3.0,
            [&](double) { return 0.8 + 0.5 * gust.next(); }, 0x274u + static_cast<std::uint32_t>(side));
        for (std::size_t i = 0; i < common.size(); ++i) channels[side][i] = common[i] + 0.6f * channels[side][i];
        normalise(channels[side], 0.7);
        fadeEdges(channels[side], kRate, 0.4, 0.6);
    }
    return draftStereo({"Wind", kRate, 16, 0, -600}, channels[0], channels[1]);
}

Draft droneLoop() {
    constexpr int kRate = 11025;
    constexpr double kLength = 4.0;
    Samples s(frames(kLength, kRate), 0.0f);
    // Two low notes a hair apart beat slowly against each other, with a
    // tritone above to keep it from ever resting.
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        double v = 0;
        // The beating pair sets the mood; the upper partials (to about
        // 400 Hz) let the drone be heard on speakers too small for 55 Hz.
        for (auto [hz, amp] : {std::pair{55.0, 1.0}, {55.7, 0.9}, {110.3, 0.5}, {77.8, 0.3}, {165.0, 0.3},
                               {220.6, 0.22}, {233.1, 0.12}, {311.1, 0.1}, {330.9, 0.08}, {441.0, 0.05}}) {
            v += amp * std::sin(kTwoPi * hz * t + 0.3 * std::sin(kTwoPi * 0.2 * t));
        }
        s[i] = static_cast<float>(v * (0.8 + 0.2 * std::sin(kTwoPi * 0.25 * t)));
    }
    normalise(s, 0.7);
    fadeEdges(s, kRate, 0.5, 0.7);
    return draftMono({"Drone", kRate, 16, 0, -500}, s);
}

Draft howlLoop() {
    constexpr int kRate = 11025;
    constexpr double kLength = 4.0;
    Samples s(frames(kLength, kRate), 0.0f);
    // A narrow resonance that wanders in pitch: wind through a gap.
    Wander pitch(0x290u, kRate, 0.6);
    addFilteredNoise(
        s, kRate, 0.0, kLength, [&](double) { return 700.0 + 250.0 * pitch.next(); }, 25.0,
        [](double t) { return 0.6 + 0.4 * std::sin(kTwoPi * 0.35 * t); }, 0x291u);
    Wander low(0x292u, kRate, 1.0);
    addFilteredNoise(
        s, kRate, 0.0, kLength, [&](double) { return 250.0 + 80.0 * low.next(); }, 2.0,
        [](double) { return 0.15; }, 0x293u);
    normalise(s, 0.7);
    fadeEdges(s, kRate, 0.5, 0.7);
    return draftMono({"Howl", kRate, 16, 1500, -700}, s);
}

}  // namespace sound::synth
