// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#include "sound/synth/Instruments.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace sound::synth {
namespace {

constexpr int kRetuneEvery = 16;

// Adds f(t) for every sample from start for length seconds, growing out
// where the sound goes on past its end: nothing is cut off.
template <typename F>
void render(Samples& out, int rate, double start, double length, F&& f) {
    const std::size_t first = frames(std::max(0.0, start), rate);
    const std::size_t last = frames(start + length, rate);
    if (out.size() < last) {
        out.resize(last, 0.0f);
    }
    for (std::size_t i = first; i < last; ++i) {
        const double t = static_cast<double>(i) / rate - start;
        out[i] += static_cast<float>(f(t));
    }
}

double polyBlep(double t, double dt) {
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0;
    }
    if (t > 1.0 - dt) {
        t = (t - 1.0) / dt;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

// A band-limited sawtooth oscillator.
class Saw {
public:
    double next(double hz, int rate) {
        const double dt = std::min(0.5, hz / rate);
        const double v = 2.0 * phase_ - 1.0 - polyBlep(phase_, dt);
        phase_ += dt;
        if (phase_ >= 1.0) {
            phase_ -= 1.0;
        }
        return v;
    }

private:
    double phase_ = 0.0;
};

const Wavetable& organTable() {
    // Drawbars 16', 8', 5 1/3', 4', 2 2/3', 2' in sine terms of the 8' pitch
    // an octave below: a hollow, churchy stop.
    static const Wavetable table({0.9, 1.0, 0.55, 0.5, 0.0, 0.3, 0.0, 0.25, 0.0, 0.0, 0.0, 0.12});
    return table;
}

struct Formants {
    std::array<double, 3> hz;
    std::array<double, 3> gain;
};

constexpr std::array<Formants, 3> kVowels{{
    {{800, 1150, 2900}, {1.0, 0.5, 0.25}},  // ah
    {{300, 2300, 3000}, {1.0, 0.35, 0.3}},  // ee
    {{350, 700, 2500}, {1.0, 0.4, 0.1}},    // oo
}};

Formants vowelAt(double v) {
    v = std::clamp(v, 0.0, 2.0);
    const auto i = std::min<std::size_t>(1, static_cast<std::size_t>(v));
    const double f = v - static_cast<double>(i);
    Formants out{};
    for (std::size_t k = 0; k < 3; ++k) {
        out.hz[k] = kVowels[i].hz[k] * (1 - f) + kVowels[i + 1].hz[k] * f;
        out.gain[k] = kVowels[i].gain[k] * (1 - f) + kVowels[i + 1].gain[k] * f;
    }
    return out;
}

}  // namespace

void addOrgan(Samples& out, int rate, double start, double length, double hz, double gain) {
    const Wavetable& table = organTable();
    const double base = hz / 2.0;  // the table's first harmonic is the 16' rank
    // The release reaches silence six release times after the note.
    render(out, rate, start, length + 6.0 * 0.6, [&](double t) {
        const double env = envelope(t, 0.25, length, 0.6);
        const double tremolo = 1.0 + 0.12 * std::sin(kTwoPi * 5.3 * t);
        const double a = table.at(base * t);
        const double b = table.at(base * 1.0021 * t + 0.3);
        return gain * env * tremolo * 0.25 * (a + 0.7 * b);
    });
}

void addBell(Samples& out, int rate, double start, double hz, double gain, double decay) {
    // The hum, prime, tierce, quint and nominal, then the shimmer of
    // upper partials up to a few kilohertz that lets a bell cut through.
    constexpr std::array<std::pair<double, double>, 15> kPartials{{
        {0.5, 0.6}, {1.0, 1.0}, {1.183, 0.7}, {1.506, 0.5}, {2.0, 0.55},
        {2.514, 0.3}, {2.662, 0.25}, {3.011, 0.2}, {4.166, 0.12}, {5.433, 0.1},
        {6.796, 0.08}, {8.215, 0.065}, {10.07, 0.05}, {12.62, 0.04}, {15.35, 0.03},
    }};
    // Each partial is a decaying rotation, stepped by one complex multiply
    // per sample instead of a sine and an exponential.
    struct Partial {
        double re, im, stepRe, stepIm;
    };
    std::vector<Partial> partials;
    for (const auto& [ratio, amp] : kPartials) {
        const double f = hz * ratio;
        if (f >= rate * 0.45) {
            continue;
        }
        const double shrink = std::exp(-1.0 / (decay / std::sqrt(ratio * 2.0) * rate));
        const double w = kTwoPi * f / rate;
        partials.push_back({0.0, amp, shrink * std::cos(w), shrink * std::sin(w)});
    }
    // The lowest partial dies slowest, by 60 dB in about seven decays.
    render(out, rate, start, decay * 7.0, [&](double t) {
        double v = 0;
        for (Partial& p : partials) {
            v += p.re;
            const double re = p.re * p.stepRe - p.im * p.stepIm;
            p.im = p.re * p.stepIm + p.im * p.stepRe;
            p.re = re;
        }
        const double strike = std::min(1.0, t / 0.002);
        return gain * 0.22 * strike * v;
    });
}

void addPluck(Samples& out, int rate, double start, double hz, double gain, double decay) {
    Biquad tone = Biquad::lowPass(rate, hz * 4.0, 0.9);
    Saw saw;
    render(out, rate, start, decay * 7.0, [&](double t) {
        const double env = std::exp(-t / decay) * std::min(1.0, t / 0.003);
        return gain * 0.5 * env * tone.process(static_cast<float>(saw.next(hz, rate)));
    });
}

void addBrass(Samples& out, int rate, double start, double length, double hz, double gain) {
    Biquad tone;
    Saw a;
    Saw b;
    render(out, rate, start, length + 6.0 * 0.35, [&](double t) {
        const double env = envelope(t, 0.03, length, 0.35);
        const double bright = 300.0 + hz * (1.5 + 5.0 * std::exp(-t / 0.25)) * env;
        tone.setLowPass(rate, bright, 1.2);
        const double vib = 1.0 + 0.004 * std::sin(kTwoPi * 5.0 * t) * std::min(1.0, t / 0.4);
        const double v = a.next(hz * vib, rate) + b.next(hz * vib * 1.004, rate);
        return gain * 0.3 * env * tone.process(static_cast<float>(v));
    });
}

void addThump(Samples& out, int rate, double start, double fromHz, double toHz, double length,
              double gain) {
    double phase = 0;
    // The envelope falls by e every 0.3 lengths: 60 dB after 2.1 lengths.
    render(out, rate, start, length * 2.1, [&](double t) {
        const double hz = toHz + (fromHz - toHz) * std::exp(-t / (length * 0.2));
        phase += hz / rate;
        const double env = std::exp(-t / (length * 0.3)) * std::min(1.0, t / 0.002);
        return gain * env * std::sin(kTwoPi * phase);
    });
}

void addVoice(Samples& out, int rate, double start, double length, const VoiceShape& shape,
              std::uint32_t seed) {
    Rng rng(seed);
    Wander wobble(seed ^ 0x5151u, rate, 12.0);
    // Roughness: a fast flutter of pitch and loudness at 30 … 150 Hz, its
    // rate itself wandering, as in a throat pushed past its limits.
    Wander flutterRate(seed ^ 0xF1u, rate, 6.0);
    double flutterPhase = 0.0;
    Saw source;
    std::array<Biquad, 3> bank{};
    OnePole breathTone(rate, 4000.0);
    int sinceTuned = 0;
    render(out, rate, start, length, [&](double t) {
        flutterPhase += (90.0 + 60.0 * flutterRate.next()) / rate;
        const double flutter = std::sin(kTwoPi * flutterPhase);
        const double rough = shape.roughness;
        const double hz = shape.pitch(t) * (1.0 + shape.jitter * wobble.next()) * (1.0 + 0.04 * rough * flutter);
        const double glottal = source.next(hz, rate);
        const double breath = breathTone.process(static_cast<float>(rng.bipolar()));
        const double excitation = (glottal * (1.0 - shape.breath) + breath * shape.breath * 3.0) *
                                  (1.0 + 0.6 * rough * flutter);
        const Formants f = vowelAt(shape.vowel(t));
        // Formants move slowly; re-tuning every 16 samples is plenty.
        const bool retune = sinceTuned++ % kRetuneEvery == 0;
        double v = 0;
        for (std::size_t k = 0; k < 3; ++k) {
            if (retune) {
                bank[k].setBandPass(rate, f.hz[k] * shape.formantShift, 6.0 + 2.0 * static_cast<double>(k));
            }
            v += f.gain[k] * bank[k].process(static_cast<float>(excitation));
        }
        return shape.loudness(t) * v;
    });
}

void addFilteredNoise(Samples& out, int rate, double start, double length, const Curve& centreHz,
                      double q, const Curve& loudness, std::uint32_t seed) {
    Rng rng(seed);
    Biquad filter;
    int sinceTuned = 0;
    render(out, rate, start, length, [&](double t) {
        if (sinceTuned++ % kRetuneEvery == 0) {
            filter.setBandPass(rate, centreHz(t), q);
        }
        return loudness(t) * filter.process(static_cast<float>(rng.bipolar()));
    });
}

}  // namespace sound::synth
