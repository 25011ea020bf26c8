// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#pragma once
// The voices the game's sounds are made from. Each adds itself into a
// signal at a start time, so pieces are built by layering calls.

#include <functional>

#include "sound/synth/Dsp.h"

namespace sound::synth {

using Curve = std::function<double(double t)>;

// A pipe-organ note: a drawbar waveform with a slow swell and tremolo, and
// a slightly detuned second rank for a chorus.
void addOrgan(Samples& out, int rate, double start, double length, double hz, double gain);

// A struck bell: inharmonic partials, the higher ones dying sooner.
void addBell(Samples& out, int rate, double start, double hz, double gain, double decay);

// A plucked, muted string (a low ostinato).
void addPluck(Samples& out, int rate, double start, double hz, double gain, double decay);

// A bright brass-like stab: a sawtooth through a closing low-pass.
void addBrass(Samples& out, int rate, double start, double length, double hz, double gain);

// A low sine whose pitch falls: thuds, heartbeats and booms. It rings
// on for 2.1 × length, until it has fallen by 60 dB.
void addThump(Samples& out, int rate, double start, double fromHz, double toHz, double length,
              double gain);

// Vowel sounds: pitch (Hz), vowel (0 = "ah", 1 = "ee", 2 = "oo", blended in
// between), loudness and breathiness follow curves over time. `formantShift`
// scales the formants (above 1 sounds smaller, higher, more shrill).
struct VoiceShape {
    Curve pitch;
    Curve vowel;
    Curve loudness;
    double breath = 0.1;
    double formantShift = 1.0;
    double jitter = 0.01;
    // 0 for a clean voice; towards 1 a scream's rough flutter of pitch and
    // loudness at 30 … 150 Hz.
    double roughness = 0.0;
};
void addVoice(Samples& out, int rate, double start, double length, const VoiceShape& shape,
              std::uint32_t seed);

// Noise through a band-pass whose centre, width and loudness follow curves.
void addFilteredNoise(Samples& out, int rate, double start, double length, const Curve& centreHz,
                      double q, const Curve& loudness, std::uint32_t seed);

}  // namespace sound::synth
