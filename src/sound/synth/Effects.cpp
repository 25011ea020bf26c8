// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "sound/synth/Instruments.h"
#include "sound/synth/Pcm.h"
#include "sound/synth/Sounds.h"

namespace sound::synth {
namespace {

// A burst of noise through a resonance, dying within `decay` seconds.
void addKnock(Samples& s, int rate, double at, double hz, double q, double decay, double gain,
              std::uint32_t seed) {
    addFilteredNoise(
        s, rate, at, decay * 7.0, [hz](double) { return hz; }, q,
        [decay, gain](double t) { return gain * std::exp(-t / decay); }, seed);
}

}  // namespace

Draft shiftClick() {
    constexpr int kRate = 22050;
    Samples s(frames(0.06, kRate), 0.0f);
    addKnock(s, kRate, 0.0, 2400, 4.0, 0.004, 3.0, 0x71u);
    addKnock(s, kRate, 0.0, 900, 8.0, 0.008, 2.0, 0x72u);
    normalise(s, 0.7);
    fadeEdges(s, kRate, 0.0005, 0.01);
    return draftMono({"Shift", kRate, 16, 0, -300}, s);
}

Draft turnRattle() {
    constexpr int kRate = 22050;
    Samples s(frames(0.34, kRate), 0.0f);
    // Two bony ticks over a short upward swish, which rings out in the
    // bones for a quarter of a second instead of stopping.
    addKnock(s, kRate, 0.0, 1700, 6.0, 0.004, 2.5, 0x81u);
    addKnock(s, kRate, 0.035, 2300, 6.0, 0.004, 2.0, 0x82u);
    addFilteredNoise(
        s, kRate, 0.0, 0.32, [](double t) { return std::min(3800.0, 800.0 + 25000.0 * t); }, 2.0,
        [](double t) { return 0.5 * (t < 0.06 ? std::sin(kPi * t / 0.12) : std::exp(-(t - 0.06) / 0.045)); },
        0x83u);
    addKnock(s, kRate, 0.035, 1150, 14.0, 0.05, 0.35, 0x84u);
    normalise(s, 0.7);
    fadeEdges(s, kRate, 0.0005, 0.03);
    return draftMono({"Turn", kRate, 16, 0, -300}, s);
}

Draft cloudWhoosh() {
    constexpr int kRate = 22050;
    constexpr double kLength = 0.8;
    Samples mono(frames(kLength, kRate), 0.0f);
    addFilteredNoise(
        mono, kRate, 0.0, kLength,
        [](double t) { return 300.0 + 2600.0 * std::sin(kPi * t / kLength); }, 1.2,
        [](double t) { return std::pow(std::sin(kPi * t / kLength), 2.0); }, 0x30u);
    addVoice(
        mono, kRate, 0.1, 0.6,
        {[](double t) { return 220.0 + 80.0 * t; }, [](double) { return 2.0; },
         [](double t) { return 0.25 * std::sin(kPi * t / 0.6); }, 0.8, 1.0, 0.02},
        0x31u);
    Samples left(mono.size());
    Samples right(mono.size());
    for (std::size_t i = 0; i < mono.size(); ++i) {
        const PanGains g = panGains(-1.0 + 2.0 * static_cast<double>(i) / static_cast<double>(mono.size()));
        left[i] = g.left * mono[i];
        right[i] = g.right * mono[i];
    }
    normalise(left, 0.8);
    normalise(right, 0.8);
    return draftStereo({"Cloud", kRate, 16, 0, 0}, left, right);
}

Draft eatCrunch() {
    constexpr int kRate = 22050;
    Samples s(frames(0.3, kRate), 0.0f);
    Rng rng(0x35u);
    double at = 0.0;
    for (int k = 0; k < 9; ++k) {
        // One draw per statement: argument order is up to the compiler.
        const double hz = rng.range(600, 3500);
        const double q = rng.range(1.0, 3.0);
        const double decay = rng.range(0.004, 0.012);
        const double gain = rng.range(1.0, 2.5);
        addKnock(s, kRate, at, hz, q, decay, gain, 0x350u + static_cast<std::uint32_t>(k));
        at += rng.range(0.012, 0.03);
    }
    addThump(s, kRate, 0.0, 160, 60, 0.12, 0.6);
    normalise(s, 0.85);
    fadeEdges(s, kRate, 0.0005, 0.03);
    return draftMono({"Crunch", kRate, 16, 0, 0}, s);
}

Draft lockThud() {
    constexpr int kRate = 22050;
    Samples s(frames(0.35, kRate), 0.0f);
    // The weight: a falling thump. The body that carries on small speakers:
    // its overtone and a hollow knock of stone on stone around 400 Hz.
    addThump(s, kRate, 0.0, 150, 60, 0.3, 1.0);
    addThump(s, kRate, 0.0, 300, 130, 0.12, 0.35);
    addKnock(s, kRate, 0.0, 420, 2.5, 0.03, 2.2, 0x361u);
    addKnock(s, kRate, 0.0, 1100, 3.0, 0.008, 1.2, 0x36u);
    normalise(s, 0.9);
    fadeEdges(s, kRate, 0.0005, 0.02);
    return draftMono({"Lock", kRate, 16, 0, 0}, s);
}

Draft thunder() {
    constexpr int kRate = 22050;
    constexpr double kLength = 4.5;
    Samples s(frames(kLength, kRate), 0.0f);
    // The crack: bright noise, very short.
    addFilteredNoise(
        s, kRate, 0.0, 0.25, [](double) { return 2500.0; }, 0.5,
        [](double t) { return 1.2 * std::exp(-t / 0.04); }, 0x341u);
    // The rumble: dark noise swelling in a few random rolls, with the
    // rattle of the rolls in the middle of the range so it is heard on any
    // speaker, not only felt.
    Rng rng(0x342u);
    OnePole dark(kRate, 170.0);
    OnePole darker(kRate, 110.0);
    Biquad middle = Biquad::bandPass(kRate, 420.0, 0.9);
    std::vector<double> rolls;
    for (int k = 0; k < 5; ++k) {
        rolls.push_back(rng.range(0.05, 2.2));
    }
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        double swell = 0;
        for (double r : rolls) {
            const double d = t - r;
            swell += d > 0 ? std::exp(-d / 0.45) * std::min(1.0, d / 0.05) : 0.0;
        }
        const auto white = static_cast<float>(rng.bipolar());
        const float low = darker.process(dark.process(white));
        const float mid = middle.process(white);
        s[i] += static_cast<float>((14.0 * low + 0.35 * mid) * swell * std::exp(-t / 1.2));
    }
    normalise(s, 0.95);
    fadeEdges(s, kRate, 0.0005, 0.5);
    return draftMono({"Thunder", kRate, 16, 0, 0}, s);
}

Draft distantBell() {
    constexpr int kRate = 22050;
    Samples s(frames(2.5, kRate), 0.0f);  // grows to hold the bell
    addBell(s, kRate, 0.0, noteHz(47), 0.6, 1.3);
    // Far away: the highest partials are lost and the room takes over.
    Biquad far = Biquad::lowPass(kRate, 2500.0);
    for (float& v : s) {
        v = far.process(v);
    }
    Samples wet = reverb(s, kRate, 3.0, 0.8, 1.5, 61);
    normalise(wet, 0.7);
    fadeEdges(wet, kRate, 0.002, 0.8);
    // A little to the right, as if from the church beyond the graves.
    return draftMono({"Bell", kRate, 16, 600, -400}, wet);
}

SoundEntry placeholder(scene::Cue cue) {
    // 64 samples of silence: never played, only there to keep the numbering.
    const Samples s(64, 0.0f);
    const std::string name(scene::cueName(cue));
    return encodeMono({name, 11025, 8, 0, 0}, s);
}

}  // namespace sound::synth
