// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#include "sound/synth/Leveller.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

#include "sound/Gains.h"
#include "sound/synth/LevelTargets.h"
#include "sound/synth/Loudness.h"
#include "sound/synth/Offsets.h"

namespace sound::synth {
namespace {

constexpr int kPlayRate = 44100;
// The game converts with its own filter; a little margin keeps what it
// plays under the ceiling whatever the last fraction of a decibel.
constexpr double kMargin = 0.3;

// Whole-factor upsampling by a Blackman-windowed sinc, 16 zero crossings.
std::vector<float> upsample(const std::vector<float>& stereo, int factor) {
    if (factor == 1) {
        return stereo;
    }
    constexpr int kZeros = 16;
    const std::size_t frames = stereo.size() / 2;
    const int half = kZeros * factor;
    std::vector<double> taps(static_cast<std::size_t>(2 * half + 1));
    for (int k = -half; k <= half; ++k) {
        const double x = static_cast<double>(k) / factor * 0.95;
        const double sinc = k == 0 ? 1.0 : std::sin(std::numbers::pi * x) / (std::numbers::pi * x);
        const double w = 0.42 + 0.5 * std::cos(std::numbers::pi * k / half) + 0.08 * std::cos(2 * std::numbers::pi * k / half);
        taps[static_cast<std::size_t>(k + half)] = sinc * w * 0.95;
    }
    std::vector<float> out(stereo.size() * static_cast<std::size_t>(factor), 0.0f);
    const auto n = static_cast<long>(frames * static_cast<std::size_t>(factor));
    for (long o = 0; o < n; ++o) {
        // Inputs i with |o - i * factor| <= half.
        const long first = std::max(0L, (o - half + factor - 1) / factor);
        const long last = std::min(static_cast<long>(frames) - 1, (o + half) / factor);
        double l = 0.0;
        double r = 0.0;
        for (long i = first; i <= last; ++i) {
            const double w = taps[static_cast<std::size_t>(o - i * factor + half)];
            l += w * stereo[static_cast<std::size_t>(2 * i)];
            r += w * stereo[static_cast<std::size_t>(2 * i + 1)];
        }
        out[static_cast<std::size_t>(2 * o)] = static_cast<float>(l);
        out[static_cast<std::size_t>(2 * o + 1)] = static_cast<float>(r);
    }
    return out;
}

void scaleSignal(std::vector<float>& s, double gain) {
    for (float& v : s) {
        v = static_cast<float>(v * gain);
    }
}

double fromDb(double db) {
    return std::pow(10.0, db / 20.0);
}

float peakOf(const Draft& d) {
    float top = 0.0f;
    for (const Samples& c : d.channels) {
        for (float v : c) top = std::max(top, std::fabs(v));
    }
    return top;
}

// Brings the sample peaks of a draft down to `cap` (those between frames
// `from` and `to` only, when given) with a gain that looks 1 ms ahead and
// lets go over 8 ms: transients lose their very top, the body of the sound
// is untouched.
void limitPeaks(Draft& d, double cap, std::size_t from = 0, std::size_t to = SIZE_MAX) {
    const std::size_t n = d.frames();
    const auto ahead = static_cast<std::size_t>(0.001 * d.rate);
    std::vector<float> need(n, 1.0f);
    for (const Samples& c : d.channels) {
        for (std::size_t i = from; i < std::min(n, to); ++i) {
            const float a = std::fabs(c[i]);
            if (a > cap) need[i] = std::min(need[i], static_cast<float>(cap / a));
        }
    }
    // Held over the look-ahead, released, then averaged over the look-ahead:
    // each frame's gain is at most what it needs.
    const double release = std::exp(-1.0 / (0.008 * d.rate));
    std::vector<double> held(n);
    double e = 1.0;
    for (std::size_t i = 0; i < n; ++i) {
        double h = 1.0;
        for (std::size_t k = i; k < std::min(n, i + ahead + 1); ++k) h = std::min(h, static_cast<double>(need[k]));
        e = h < e ? h : h + (e - h) * release;
        held[i] = e;
    }
    for (std::size_t i = 0; i < n; ++i) {
        double sum = 0.0;
        for (std::size_t k = 0; k <= ahead; ++k) sum += i >= k ? held[i - k] : 1.0;
        const auto g = static_cast<float>(sum / static_cast<double>(ahead + 1));
        for (Samples& c : d.channels) c[i] *= g;
    }
}

}  // namespace

std::vector<float> playedAt44100(const SoundEntry& entry) {
    const WaveFormat f = entry.wave();
    const std::size_t channels = f.nChannels;
    const std::size_t bytes = f.wBitsPerSample / 8u;
    const std::size_t frames = entry.Data->size() / (channels * bytes);
    const StereoGain gain = gainsFor(entry.Pan, entry.Volume);
    std::vector<float> stereo(2 * frames);
    const std::uint8_t* p = entry.Data->data();
    for (std::size_t i = 0; i < frames; ++i) {
        float v[2] = {0.0f, 0.0f};
        for (std::size_t c = 0; c < channels; ++c) {
            const std::size_t at = (i * channels + c) * bytes;
            v[c] = bytes == 1 ? static_cast<float>(static_cast<int>(p[at]) - 128) / 128.0f
                              : static_cast<float>(static_cast<std::int16_t>(p[at] | (p[at + 1] << 8))) / 32768.0f;
        }
        if (channels == 1) {
            v[1] = v[0];
        }
        stereo[2 * i] = v[0] * gain.left;
        stereo[2 * i + 1] = v[1] * gain.right;
    }
    return upsample(stereo, kPlayRate / static_cast<int>(f.nSamplesPerSec));
}

void levelToTargets(Drafts& drafts) {
    std::array<std::vector<float>, scene::CueCount> played;
    auto scale = [&](Cue cue, double db) {
        const auto n = static_cast<std::size_t>(scene::cueNumber(cue));
        drafts[n]->scale(fromDb(db));
        scaleSignal(played[n], fromDb(db));
    };
    const double ceiling = kTruePeakCeiling - kMargin;
    for (const LevelTarget& t : kLevelTargets) {
        const auto n = static_cast<std::size_t>(scene::cueNumber(t.cue));
        if (!drafts[n]) {
            continue;
        }
        played[n] = playedAt44100(encode(*drafts[n]));
        const Loudness l = measureLoudness(played[n], kPlayRate);
        const double now = t.measure == Measure::Momentary ? l.momentaryMax : l.integrated;
        if (!std::isfinite(now)) {
            continue;
        }
        // Never louder than the ceiling allows, whatever the target.
        scale(t.cue, std::min(t.lufs - now, ceiling - l.truePeak));
        // A transient that would stand within a few decibels of the ceiling
        // at its loudness is taken down, so the master stage's limiter has
        // nothing to do for it; then the loudness is set again.
        for (int round = 0; round < 10; ++round) {
            const Loudness at = measureLoudness(played[n], kPlayRate);
            if (at.truePeak <= kTransientCap) break;
            const double over = at.truePeak - (kTransientCap - 0.3);
            limitPeaks(*drafts[n], peakOf(*drafts[n]) * fromDb(-over));
            played[n] = playedAt44100(encode(*drafts[n]));
            const Loudness after = measureLoudness(played[n], kPlayRate);
            const double level = t.measure == Measure::Momentary ? after.momentaryMax : after.integrated;
            scale(t.cue, t.lufs - level);
        }
    }
    // Groups that together go past the ceiling give way, and so do cues
    // started one after the other, at the offset where they peak highest:
    // at the moment of the peak, the member that puts most into it has its
    // peaks there taken down a little, until all are under the ceiling. A
    // cue in several takes every cut; cuts only ever lower, so this settles.
    const PlayedCue playedOf = [&](Cue c) -> const std::vector<float>& {
        return played[static_cast<std::size_t>(scene::cueNumber(c))];
    };
    auto giveWay = [&](const std::vector<Placed>& placed, double peak) {
        const auto mix = mixOf(placed, playedOf);
        std::size_t peakAt = 0;
        for (std::size_t i = 0; i < mix.size(); ++i) {
            if (std::fabs(mix[i]) > std::fabs(mix[peakAt])) peakAt = i;
        }
        const Contribution most = largestPartAt(placed, playedOf, mix, peakAt);
        if (!(most.value > 0.0f)) return false;  // nothing to take down there
        const auto n = static_cast<std::size_t>(scene::cueNumber(most.cue));
        float top = 0.0f;
        for (float v : played[n]) top = std::max(top, std::fabs(v));
        const double cut = std::min(peak - ceiling + 0.05, 0.5);
        // Only around that moment: the rest of the sound keeps its peaks.
        const std::size_t factor = static_cast<std::size_t>(kPlayRate / drafts[n]->rate);
        const std::size_t at = most.frame / factor;
        const auto around = static_cast<std::size_t>(0.01 * drafts[n]->rate);
        limitPeaks(*drafts[n], peakOf(*drafts[n]) * most.value / top * fromDb(-cut), at > around ? at - around : 0,
                   at + around);
        played[n] = playedAt44100(encode(*drafts[n]));
        return true;
    };
    for (int round = 0; round < 200; ++round) {
        bool changed = false;
        for (const CueGroup& g : kStartedTogether) {
            const auto placed = placeGroup(g, playedOf);
            const double peak = truePeakNear(mixOf(placed, playedOf));
            if (peak <= ceiling) continue;
            changed = giveWay(placed, peak) || changed;
        }
        for (const CueSequence& q : kStartedInTurn) {
            const WorstOffset w = worstOffset(q, playedOf);
            if (w.truePeak <= ceiling) continue;
            changed = giveWay(w.placed, w.truePeak) || changed;
        }
        if (!changed) {
            break;
        }
    }
}

}  // namespace sound::synth
