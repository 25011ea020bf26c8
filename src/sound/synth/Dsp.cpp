// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#include "sound/synth/Dsp.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace sound::synth {

// Supplies the building blocks of synthesised sounds: seeded noise, filters, slow random drift,
// tables of harmonics, envelopes, panning, levelling and a reverb. The generators and filters keep
// their state between calls, so each is stepped once per output sample and each channel needs its
// own. Filter formulas yield plain coefficients that a Biquad copies in. Whole-buffer steps work
// in place, except the reverb, which returns a longer copy. Everything random comes from the seed,
// so equal seeds give equal sounds.
std::uint32_t Rng::next() {
    // Xorshift: a state of 0 would stay 0 for good, so the state must start non-zero.
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return state_;
}

double Rng::uniform() {
    // The top 24 bits over 2^24 give 0 up to 16777215/16777216, so 1.0 is never returned.
    return static_cast<double>(next() >> 8) / static_cast<double>(1u << 24);
}

namespace {

// Already divided by a0; process() adds the b terms and subtracts the a terms.
struct Coefficients {
    double b0, b1, b2, a1, a2;
};

Coefficients bandPassCoefficients(double rate, double freq, double q) {
    // The clamp keeps a swept centre off 0 and below half the rate: at 11025 Hz it stops at
    // 4961.25. The gain at the centre is 1, and a larger q narrows the band.
    const double w = kTwoPi * std::clamp(freq, 10.0, rate * 0.45) / rate;
    const double alpha = std::sin(w) / (2.0 * q);
    const double a0 = 1.0 + alpha;
    return {alpha / a0, 0.0, -alpha / a0, -2.0 * std::cos(w) / a0, (1.0 - alpha) / a0};
}

Coefficients lowPassCoefficients(double rate, double freq, double q) {
    const double w = kTwoPi * std::clamp(freq, 10.0, rate * 0.45) / rate;
    const double alpha = std::sin(w) / (2.0 * q);
    const double c = std::cos(w);
    const double a0 = 1.0 + alpha;
    // The b terms sum to 1 + a1 + a2, so a constant passes at gain 1.
    return {(1.0 - c) / 2.0 / a0, (1.0 - c) / a0, (1.0 - c) / 2.0 / a0, -2.0 * c / a0, (1.0 - alpha) / a0};
}

Coefficients highPassCoefficients(double rate, double freq, double q) {
    const double w = kTwoPi * std::clamp(freq, 10.0, rate * 0.45) / rate;
    const double alpha = std::sin(w) / (2.0 * q);
    const double c = std::cos(w);
    const double a0 = 1.0 + alpha;
    // Here the b terms sum to 0, which removes any constant offset.
    return {(1.0 + c) / 2.0 / a0, -(1.0 + c) / a0, (1.0 + c) / 2.0 / a0, -2.0 * c / a0, (1.0 - alpha) / a0};
}

}  // namespace

Biquad Biquad::highPass(double rate, double freq, double q) {
    const Coefficients c = highPassCoefficients(rate, freq, q);
    Biquad f;
    f.b0_ = c.b0, f.b1_ = c.b1, f.b2_ = c.b2, f.a1_ = c.a1, f.a2_ = c.a2;
    return f;
}

Biquad Biquad::lowPass(double rate, double freq, double q) {
    Biquad f;
    f.setLowPass(rate, freq, q);
    return f;
}

Biquad Biquad::bandPass(double rate, double freq, double q) {
    Biquad f;
    f.setBandPass(rate, freq, q);
    return f;
}

void Biquad::setBandPass(double rate, double freq, double q) {
    const Coefficients c = bandPassCoefficients(rate, freq, q);
    // Only the coefficients change: the history stays, so a running filter can be retuned between
    // samples without restarting.
    b0_ = c.b0, b1_ = c.b1, b2_ = c.b2, a1_ = c.a1, a2_ = c.a2;
}

void Biquad::setLowPass(double rate, double freq, double q) {
    const Coefficients c = lowPassCoefficients(rate, freq, q);
    b0_ = c.b0, b1_ = c.b1, b2_ = c.b2, a1_ = c.a1, a2_ = c.a2;
}

float Biquad::process(float x) {
    const double y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
    // The older value moves first; the other order would lose it.
    x2_ = x1_;
    x1_ = x;
    y2_ = y1_;
    y1_ = y;
    return static_cast<float>(y);
}

// The share of the gap to the input closed per sample: 3500 Hz at 11025 Hz gives about 0.86.
OnePole::OnePole(double rate, double freq) : a_(1.0 - std::exp(-kTwoPi * freq / rate)) {}

float OnePole::process(float x) {
    y_ += a_ * (x - y_);
    return static_cast<float>(y_);
}

Wander::Wander(std::uint32_t seed, double rate, double changesPerSecond)
    : rng_(seed),
      smooth_(rate, changesPerSecond * 0.5),
      hold_(std::max(1, static_cast<int>(rate / changesPerSecond))) {}

double Wander::next() {
    if (left_-- <= 0) {
        target_ = rng_.bipolar();
        left_ = hold_;
    }
    return smooth_.process(static_cast<float>(target_));
}

// The extra entry repeats the start of the cycle, so interpolation from entry 2047 has a
// right-hand neighbour.
Wavetable::Wavetable(const std::vector<double>& harmonics) : table_(2048 + 1) {
    for (std::size_t i = 0; i < table_.size(); ++i) {
        const double phase = static_cast<double>(i) / 2048.0;
        double v = 0;
        for (std::size_t h = 0; h < harmonics.size(); ++h) {
            v += harmonics[h] * std::sin(kTwoPi * static_cast<double>(h + 1) * phase);
        }
        table_[i] = static_cast<float>(v);
    }
}

float Wavetable::at(double phase) const {
    // Only the fraction of the phase counts, negative ones included: -0.25 becomes 0.75, entry
    // 1536.
    const double p = (phase - std::floor(phase)) * 2048.0;
    const auto i = static_cast<std::size_t>(p);
    const auto f = static_cast<float>(p - static_cast<double>(i));
    return table_[i] + f * (table_[i + 1] - table_[i]);
}

double envelope(double t, double attack, double length, double release) {
    if (t < 0.0) {
        return 0.0;
    }
    if (t < attack) {
        return t / attack;
    }
    if (t < length) {
        return 1.0;
    }
    const double r = (t - length) / release;
    // The linear factor brings the exponential to exactly 0 at six releases; one release after
    // length the level is about 0.19.
    return r >= 6.0 ? 0.0 : std::exp(-r * 1.5) * std::max(0.0, 1.0 - r / 6.0);
}

PanGains panGains(double position) {
    // Constant power: the squared gains sum to 2, so the centre gives 1 and 1, and a hard side
    // 1.41 and 0.
    const double a = (std::clamp(position, -1.0, 1.0) + 1.0) * kPi / 4.0;
    return {static_cast<float>(std::cos(a) * std::sqrt(2.0)), static_cast<float>(std::sin(a) * std::sqrt(2.0))};
}

double noteHz(double note) {
    return 440.0 * std::pow(2.0, (note - 69.0) / 12.0);
}

void normalise(Samples& s, double peak) {
    float top = 0;
    for (float v : s) {
        top = std::max(top, std::fabs(v));
    }
    // Silence is left alone, as there is no peak to divide by.
    if (top > 0) {
        const auto k = static_cast<float>(peak / top);
        for (float& v : s) {
            v *= k;
        }
    }
}

void fadeEdges(Samples& s, int rate, double inSeconds, double outSeconds) {
    const std::size_t in = std::min(s.size(), frames(inSeconds, rate));
    const std::size_t out = std::min(s.size(), frames(outSeconds, rate));
    for (std::size_t i = 0; i < in; ++i) {
        // The outermost sample becomes exactly 0. In a sound shorter than both fades together they
        // overlap and multiply.
        s[i] *= static_cast<float>(i) / static_cast<float>(in);
    }
    for (std::size_t i = 0; i < out; ++i) {
        s[s.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(out);
    }
}

namespace {

class Delay {
public:
    // At least one cell, so the modulo in advance() never divides by zero.
    explicit Delay(std::size_t length) : line_(std::max<std::size_t>(length, 1)) {}
    // Holds what was written one full line length ago; read it before overwriting, then advance.
    float& at() { return line_[index_]; }
    void advance() { index_ = (index_ + 1) % line_.size(); }

private:
    std::vector<float> line_;
    std::size_t index_ = 0;
};

}  // namespace

Samples reverb(const Samples& dry, int rate, double roomSeconds, double wet, double tailSeconds,
               std::uint32_t seed) {
    constexpr std::array<double, 4> kComb{0.0297, 0.0371, 0.0411, 0.0437};
    constexpr std::array<double, 2> kAllPass{0.0050, 0.0017};
    Rng rng(seed);
    std::vector<Delay> combs;
    std::vector<float> feedback;
    for (double c : kComb) {
        // The seed shifts each delay by up to 7%. Draws are taken in order, so adding or moving
        // one changes the room for every seed.
        const double seconds = c * rng.range(0.93, 1.07);
        combs.emplace_back(frames(seconds, rate));
        // The gain that makes each comb fall 60 dB in roomSeconds.
        feedback.push_back(static_cast<float>(std::pow(10.0, -3.0 * seconds / roomSeconds)));
    }
    std::vector<Delay> allPasses;
    for (double a : kAllPass) {
        allPasses.emplace_back(frames(a * rng.range(0.9, 1.1), rate));
    }
    OnePole damp(rate, 3500.0);

    // The room rings on until it has fallen 60 dB, however short a tail was asked for.
    Samples out(dry.size() + frames(std::max(tailSeconds, roomSeconds), rate), 0.0f);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float x = i < dry.size() ? dry[i] : 0.0f;
        // A quarter each, as four combs are summed.
        const float in = damp.process(x) * 0.25f;
        float sum = 0;
        for (std::size_t c = 0; c < combs.size(); ++c) {
            float& cell = combs[c].at();
            const float y = cell;
            // Four parallel combs build the decaying echoes; y was copied first because cell is a
            // reference into the line.
            cell = in + y * feedback[c];
            combs[c].advance();
            sum += y;
        }
        for (Delay& ap : allPasses) {
            float& cell = ap.at();
            const float delayed = cell;
            // The all-passes run in series, each fed the last one's output, and thicken the echoes
            // without colouring their long-term spectrum.
            const float v = sum + 0.5f * delayed;
            cell = v;
            sum = delayed - 0.5f * v;
            ap.advance();
        }
        // The dry sound stays at full level; wet scales only the room.
        out[i] = x + static_cast<float>(wet) * sum;
    }
    return out;
}

}  // namespace sound::synth
