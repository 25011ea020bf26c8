// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#include <algorithm>
#include <cmath>
#include <vector>

#include "sound/synth/Instruments.h"
#include "sound/synth/Pcm.h"
#include "sound/synth/Sounds.h"

namespace sound::synth {
namespace {

struct Note {
    double at;
    double midi;
};

// Both channels of a piece, mixed with positions and then given a room.
struct StereoMix {
    StereoMix(int rate, double seconds) : rate(rate), left(frames(seconds, rate)), right(left.size()) {}

    // Places a mono part in the stereo field; the mix grows to hold it.
    void place(const Samples& part, double position) {
        const PanGains g = panGains(position);
        if (left.size() < part.size()) {
            left.resize(part.size(), 0.0f);
            right.resize(part.size(), 0.0f);
        }
        for (std::size_t i = 0; i < part.size(); ++i) {
            left[i] += g.left * part[i];
            right[i] += g.right * part[i];
        }
    }
    [[nodiscard]] Samples silence() const { return Samples(left.size(), 0.0f); }

    int rate;
    Samples left;
    Samples right;
};

}  // namespace

Draft titleMusic() {
    constexpr int kRate = 22050;
    // One turn of the loop: five chords of four seconds. Everything that
    // rings on past the end (releases, bells, the room) is folded back
    // onto the beginning, so each repeat carries the last one's tail and
    // the join is as smooth as any other moment of the piece.
    constexpr double kLoop = 20.0;
    StereoMix mix(kRate, kLoop);

    // A slow progression in D minor; the last chord puts a C sharp against
    // the D and leads back into the first.
    const std::vector<std::vector<double>> chords{
        {50, 53, 57, 62}, {46, 53, 58, 62}, {43, 50, 55, 58}, {45, 52, 57, 61}, {50, 53, 57, 61}};
    Samples organ = mix.silence();
    for (std::size_t c = 0; c < chords.size(); ++c) {
        for (double n : chords[c]) {
            addOrgan(organ, kRate, 4.0 * static_cast<double>(c), 3.9, noteHz(n), 0.16);
        }
    }
    mix.place(organ, -0.15);

    // The pedal: D and A below, held the whole turn; its release overlaps
    // the next turn's swell.
    Samples pedal = mix.silence();
    addOrgan(pedal, kRate, 0.0, kLoop - 0.2, noteHz(38), 0.2);
    addOrgan(pedal, kRate, 0.0, kLoop - 0.2, noteHz(45), 0.09);
    mix.place(pedal, 0.0);

    // A great bell every ten seconds.
    Samples bells = mix.silence();
    for (double at : {0.0, 10.0}) {
        addBell(bells, kRate, at, noteHz(50), 0.55, 1.6);
    }
    mix.place(bells, -0.35);

    // The music box, high and a little to the right.
    const std::vector<Note> melody{
        {2.0, 81}, {2.5, 77}, {3.0, 76}, {3.5, 74}, {4.0, 77}, {5.0, 74}, {6.0, 70}, {7.0, 69},
        {9.0, 79}, {9.5, 77}, {10.0, 76}, {10.5, 74}, {11.0, 76}, {12.0, 73}, {13.0, 76},
        {14.0, 81}, {15.0, 80}, {15.5, 81}, {16.0, 86}, {17.0, 85}, {18.0, 81}, {19.0, 77}, {19.5, 76}};
    Samples box = mix.silence();
    for (const Note& n : melody) {
        addBell(box, kRate, n.at, noteHz(n.midi), 0.22, 0.7);
    }
    mix.place(box, 0.45);

    // A ghostly choir "oooh" over the second half, sliding between notes.
    Samples choir = mix.silence();
    VoiceShape oooh{
        [](double t) {
            const double midi = t < 4.0 ? 70.0 : 69.0;  // B flat over G minor, then A
            return noteHz(midi + 0.25 * std::sin(kTwoPi * 0.7 * t));
        },
        [](double) { return 2.0; },
        [](double t) { return 0.5 * envelope(t, 2.5, 9.0, 1.5); },
        0.35, 1.1, 0.01};
    addVoice(choir, kRate, 8.0, 12.0, oooh, 0xC401u);
    mix.place(choir, 0.2);

    // Wind underneath, different in each ear. It fades in over the first
    // two seconds and out over two seconds past the end, which fold onto
    // each other: an equal-power crossfade at the join.
    constexpr double kCross = 2.0;
    for (int side = 0; side < 2; ++side) {
        Samples wind = mix.silence();
        Wander centre(0xA11u + static_cast<std::uint32_t>(side), kRate, 0.8);
        addFilteredNoise(
            wind, kRate, 0.0, kLoop + kCross, [&](double) { return 650.0 + 350.0 * centre.next(); }, 2.5,
            [](double t) {
                const double in = t < kCross ? std::sin(kPi / 2.0 * t / kCross) : 1.0;
                const double out = t > kLoop ? std::cos(kPi / 2.0 * (t - kLoop) / kCross) : 1.0;
                return 0.05 * (0.6 + 0.4 * std::sin(kTwoPi * 0.1 * t)) * in * out;
            },
            0xB0B0u + static_cast<std::uint32_t>(side));
        mix.place(wind, side == 0 ? -1.0 : 1.0);
    }

    const Samples left = reverb(mix.left, kRate, 2.6, 0.45, 0.0, 11);
    const Samples right = reverb(mix.right, kRate, 2.6, 0.45, 0.0, 12);
    const std::size_t loop = frames(kLoop, kRate);
    Samples l(loop, 0.0f);
    Samples r(loop, 0.0f);
    for (std::size_t i = 0; i < left.size(); ++i) {
        l[i % loop] += left[i];
        r[i % loop] += right[i];
    }
    // Both ears scaled alike, to keep the balance; the library sets the level.
    float top = 0;
    for (std::size_t i = 0; i < loop; ++i) {
        top = std::max({top, std::fabs(l[i]), std::fabs(r[i])});
    }
    for (std::size_t i = 0; i < loop; ++i) {
        l[i] *= 0.5f / top;
        r[i] *= 0.5f / top;
    }
    return draftStereo({"Title", kRate, 16, 0, 0}, l, r);
}

Draft gameMusic() {
    constexpr int kRate = 22050;
    constexpr double kBeat = 60.0 / 72.0;
    constexpr int kBars = 4;
    Samples s(frames(kBars * 4 * kBeat, kRate), 0.0f);

    // Heartbeat: lub-dub on every beat.
    for (int beat = 0; beat < kBars * 4; ++beat) {
        const double at = beat * kBeat;
        addThump(s, kRate, at, 90, 40, 0.25, 0.55);
        addThump(s, kRate, at + 0.22, 80, 38, 0.2, 0.35);
    }
    // A low plucked ostinato in eighths: D D F E, D D B flat A.
    const std::vector<double> ostinato{38, 38, 41, 40, 38, 38, 34, 33};
    for (int i = 0; i < kBars * 8; ++i) {
        const double at = i * kBeat / 2.0;
        addPluck(s, kRate, at, noteHz(ostinato[static_cast<std::size_t>(i) % ostinato.size()]), 0.35, 0.18);
    }
    // The music-box motif, every other bar.
    const std::vector<Note> motif{{0.0, 74}, {0.5, 77}, {1.0, 81}, {1.5, 80}, {2.0, 81}, {3.0, 76}};
    for (int bar = 0; bar < kBars; bar += 2) {
        for (const Note& n : motif) {
            addBell(s, kRate, (bar * 4 + 4 + n.at) * kBeat, noteHz(n.midi), 0.18, 0.6);
        }
    }
    Samples wet = reverb(s, kRate, 1.6, 0.3, 0.0, 9);
    normalise(wet, 0.8);
    fadeEdges(wet, kRate, 0.005, 0.3);
    return draftMono({"GameMusic", kRate, 16, 0, -300}, wet);
}

}  // namespace sound::synth
