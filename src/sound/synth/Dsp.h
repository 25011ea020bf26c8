// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#pragma once
// Small building blocks for synthesising the game's sounds: a seeded noise
// source, filters, oscillators, envelopes and a reverb. Everything is
// deterministic, so the same build always writes the same library.

#include <cstddef>
#include <cstdint>
#include <numbers>
#include <vector>

namespace sound::synth {

constexpr double kPi = std::numbers::pi;
constexpr double kTwoPi = 2.0 * kPi;

using Samples = std::vector<float>;

// xorshift32: cheap, seedable, identical on every machine.
class Rng {
public:
    explicit Rng(std::uint32_t seed) : state_(seed ? seed : 0x9E3779B9u) {}
    std::uint32_t next();
    // Uniform in [0, 1).
    double uniform();
    // Uniform in [-1, 1).
    double bipolar() { return 2.0 * uniform() - 1.0; }
    double range(double lo, double hi) { return lo + (hi - lo) * uniform(); }

private:
    std::uint32_t state_;
};

// Second-order filter (the usual cookbook designs).
class Biquad {
public:
    static Biquad lowPass(double rate, double freq, double q = 0.707);
    static Biquad bandPass(double rate, double freq, double q);
    static Biquad highPass(double rate, double freq, double q = 0.707);
    // Re-tunes in place, keeping the filter's memory, for swept filters.
    void setBandPass(double rate, double freq, double q);
    void setLowPass(double rate, double freq, double q = 0.707);
    float process(float x);

private:
    double b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
    double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

// One-pole low-pass, for smoothing control signals and darkening noise.
class OnePole {
public:
    OnePole(double rate, double freq);
    float process(float x);

private:
    double a_;
    double y_ = 0;
};

// A noise that wanders smoothly: random targets reached by a one-pole glide.
class Wander {
public:
    Wander(std::uint32_t seed, double rate, double changesPerSecond);
    // Next value in [-1, 1].
    double next();

private:
    Rng rng_;
    OnePole smooth_;
    int hold_;
    int left_ = 0;
    double target_ = 0;
};

// One period of a waveform built from harmonic amplitudes, read with linear
// interpolation; cheap enough for long chords.
class Wavetable {
public:
    explicit Wavetable(const std::vector<double>& harmonics);
    [[nodiscard]] float at(double phase) const;  // phase in cycles

private:
    std::vector<float> table_;
};

// Attack, hold at full level, exponential-ish release: the envelope value at
// time t (seconds) of a note lasting `length` seconds.
double envelope(double t, double attack, double length, double release);

// Equal-power gains for a position from -1 (left) to 1 (right).
struct PanGains {
    float left;
    float right;
};
PanGains panGains(double position);

// Seconds to samples at a rate.
inline std::size_t frames(double seconds, int rate) {
    return static_cast<std::size_t>(seconds * rate + 0.5);
}

// Note number (69 = A4) to frequency.
double noteHz(double note);

// Scales so the largest magnitude is `peak`.
void normalise(Samples& s, double peak);
// Short fades at both ends so a sound starts and stops without a click.
void fadeEdges(Samples& s, int rate, double inSeconds, double outSeconds);

// A Schroeder reverb: parallel combs into series all-passes. `seed` varies
// the delay lengths so left and right decorrelate. Adds the wet signal
// (with tail) to a copy of the dry signal, extending it by `tailSeconds`
// or by the room's decay time, whichever is longer, so the tail is heard out.
Samples reverb(const Samples& dry, int rate, double roomSeconds, double wet, double tailSeconds,
               std::uint32_t seed);

}  // namespace sound::synth
