// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#include <cmath>
#include <vector>

#include "sound/synth/Instruments.h"
#include "sound/synth/Pcm.h"
#include "sound/synth/Sounds.h"

namespace sound::synth {

Draft gameOverSting() {
    constexpr int kRate = 22050;
    Samples s(frames(3.2, kRate), 0.0f);  // grows to hold the bell's decay
    // A cluster of organ notes, each sliding down a little as it fades:
    // rendered as short steps a semitone apart.
    const std::vector<double> cluster{50, 51, 56, 57};
    for (int step = 0; step < 4; ++step) {
        for (double n : cluster) {
            addOrgan(s, kRate, 0.45 * step, 0.5, noteHz(n - 2.0 * step), 0.14);
        }
    }
    addThump(s, kRate, 1.8, 90, 45, 1.0, 0.9);
    addBell(s, kRate, 1.8, noteHz(38), 0.8, 1.1);
    Samples wet = reverb(s, kRate, 2.2, 0.4, 0.8, 21);
    normalise(wet, 0.9);
    fadeEdges(wet, kRate, 0.005, 0.4);
    return draftMono({"GameOver", kRate, 16, 0, 0}, wet);
}

Draft highScoreSting() {
    constexpr int kRate = 22050;
    Samples left(frames(2.6, kRate), 0.0f);
    Samples right(left.size(), 0.0f);
    // D minor, B flat, then a bright D major held: triumph, but uneasy.
    struct Stab {
        double at;
        double length;
        std::vector<double> notes;
    };
    const std::vector<Stab> stabs{{0.0, 0.3, {50, 53, 57}}, {0.35, 0.3, {46, 53, 58}},
                                  {0.7, 1.1, {50, 54, 57, 62}}};
    for (const Stab& st : stabs) {
        for (std::size_t k = 0; k < st.notes.size(); ++k) {
            // Each note leans to one side, and is heard on both, so the
            // chord holds together summed to one speaker.
            Samples& near = k % 2 == 0 ? left : right;
            Samples& far = k % 2 == 0 ? right : left;
            addBrass(near, kRate, st.at, st.length, noteHz(st.notes[k]), 0.28);
            addBrass(far, kRate, st.at, st.length, noteHz(st.notes[k]), 0.14);
        }
    }
    addBell(left, kRate, 0.7, noteHz(74), 0.35, 0.9);
    addBell(right, kRate, 0.95, noteHz(78), 0.3, 0.9);
    addThump(left, kRate, 0.7, 90, 45, 0.6, 0.4);
    addThump(right, kRate, 0.7, 90, 45, 0.6, 0.4);
    Samples l = reverb(left, kRate, 1.8, 0.35, 0.0, 31);
    Samples r = reverb(right, kRate, 1.8, 0.35, 0.0, 32);
    normalise(l, 0.85);
    normalise(r, 0.85);
    fadeEdges(l, kRate, 0.003, 0.3);
    fadeEdges(r, kRate, 0.003, 0.3);
    return draftStereo({"HighScore", kRate, 16, 0, 0}, l, r);
}

Draft startToll() {
    constexpr int kRate = 22050;
    Samples s(frames(2.4, kRate), 0.0f);
    // Air drawn in, rising, and held back just before the bell strikes.
    addFilteredNoise(
        s, kRate, 0.0, 0.8, [](double t) { return 300.0 + 3000.0 * std::min(t, 0.6); }, 1.5,
        [](double t) { return 0.6 * (t < 0.55 ? t * t / 0.3025 : std::exp(-(t - 0.55) / 0.04)); }, 0x5747u);
    addBell(s, kRate, 0.6, noteHz(45), 1.0, 1.1);
    addThump(s, kRate, 0.6, 120, 50, 0.8, 0.8);
    Samples wet = reverb(s, kRate, 1.8, 0.35, 0.0, 41);
    normalise(wet, 0.9);
    fadeEdges(wet, kRate, 0.005, 0.3);
    return draftMono({"Start", kRate, 16, 0, 0}, wet);
}

Draft rowShriek() {
    // Made at 44.1 kHz, where every sideband of the modulation stays far
    // under the Nyquist frequency, then kept under 9 kHz: no fold-back.
    constexpr int kRate = 44100;
    // Long enough for the ring to fall by 60 dB.
    Samples s(frames(2.3, kRate), 0.0f);
    // Frequency modulation with an unrelated ratio gives the metallic edge.
    double phase = 0;
    double mod = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        const double hz = 1500.0 * std::exp(-t * 1.2) + 400.0;
        mod += hz * 1.414 / kRate;
        phase += hz / kRate;
        const double index = 2.5 * std::exp(-t * 2.0) + 0.5;
        const double env = std::min(1.0, t / 0.01) * std::exp(-t * 3.0);
        s[i] = static_cast<float>(env * std::sin(kTwoPi * phase + index * std::sin(kTwoPi * mod)));
    }
    addVoice(
        s, kRate, 0.0, 0.6,
        {[](double t) { return 900.0 - 500.0 * t; }, [](double t) { return 1.0 - t; },
         [](double t) { return 0.6 * envelope(t, 0.02, 0.3, 0.15); }, 0.3, 1.4, 0.03, 0.5},
        0x15u);
    Biquad a = Biquad::lowPass(kRate, 9000.0);
    Biquad b = Biquad::lowPass(kRate, 9000.0);
    for (float& v : s) {
        v = b.process(a.process(v));
    }
    normalise(s, 0.9);
    fadeEdges(s, kRate, 0.002, 0.05);
    return draftMono({"RowShriek", kRate, 16, 0, 0}, s);
}

Draft rowFanfare() {
    constexpr int kRate = 22050;
    Samples s(frames(1.5, kRate), 0.0f);
    // D and G sharp: the devil's interval, stabbed twice, then a bell.
    for (double at : {0.0, 0.18}) {
        for (double n : {50.0, 56.0, 62.0}) {
            addBrass(s, kRate, at, 0.12, noteHz(n), 0.3);
        }
    }
    for (double n : {50.0, 53.0, 56.0, 62.0}) {
        addBrass(s, kRate, 0.4, 0.55, noteHz(n), 0.25);
    }
    addBell(s, kRate, 0.4, noteHz(74), 0.35, 0.8);
    Samples wet = reverb(s, kRate, 1.4, 0.3, 0.0, 51);
    normalise(wet, 0.85);
    fadeEdges(wet, kRate, 0.002, 0.2);
    return draftMono({"RowFanfare", kRate, 16, 0, -200}, wet);
}

}  // namespace sound::synth
