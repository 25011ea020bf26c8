// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

// Reads a recording of SDL's disk audio driver (interleaved stereo floats at
// 44.1 kHz) and prints what a listener would want to know of it: clipped
// samples, the sample peak, loudness and true peak; the share of periods
// whose peak stands at the master stage's ceiling (where its limiter may
// have acted); the largest step from one sample to the next of what lies
// above 14 kHz (a limiter that flattens samples crackles there); and the
// longest gap: a stretch of near-silence (both channels under -60 dBFS)
// between sounds.
//
//   recording_levels FILE [FROM TO]    seconds of the recording, all by default
//
// Prints one line of "key value" pairs; exits 1 when a sample reached full
// scale.

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <vector>

#include "sound/MasterStage.h"
#include "sound/OutputFormat.h"
#include "sound/synth/Dsp.h"
#include "sound/synth/Loudness.h"

namespace {

// The highest of a period's samples and of the points halfway between
// them (a 12-neighbour windowed sinc), both channels.
float periodPeak(std::span<const float> stereo) {
    constexpr int kHalf = 6;
    float weights[2 * kHalf];
    for (int j = 0; j < 2 * kHalf; ++j) {
        const double x = j - (kHalf - 1) - 0.5;
        weights[j] = static_cast<float>(std::sin(M_PI * x) / (M_PI * x) * (0.5 + 0.5 * std::cos(M_PI * x / (kHalf + 0.5))));
    }
    const std::size_t frames = stereo.size() / 2;
    float top = 0.0f;
    for (std::size_t i = 0; i < frames; ++i) {
        for (std::size_t c = 0; c < 2; ++c) {
            top = std::max(top, std::fabs(stereo[2 * i + c]));
            if (i + kHalf >= frames || i + 1 < kHalf) continue;
            float v = 0.0f;
            for (int j = 0; j < 2 * kHalf; ++j) v += weights[j] * stereo[2 * (i + 1 + j - kHalf) + c];
            top = std::max(top, std::fabs(v));
        }
    }
    return top;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2 && argc != 4) {
        std::fprintf(stderr, "usage: %s FILE [FROM TO]\n", argv[0]);
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<float> all(bytes.size() / sizeof(float) / 2 * 2);
    std::copy_n(bytes.data(), all.size() * sizeof(float), reinterpret_cast<char*>(all.data()));
    constexpr int kRate = 44100;
    std::size_t from = 0;
    std::size_t to = all.size() / 2;
    if (argc == 4) {
        from = std::min(to, static_cast<std::size_t>(std::max(0.0, std::atof(argv[2])) * kRate));
        to = std::min(to, static_cast<std::size_t>(std::max(0.0, std::atof(argv[3])) * kRate));
        if (to < from) to = from;
    }
    const std::span<const float> part(all.data() + 2 * from, 2 * (to - from));
    long clipped = 0;
    float peak = 0;
    for (float v : part) {
        if (!(std::fabs(v) < 1.0f)) ++clipped;  // NaN counts too
        peak = std::max(peak, std::fabs(v));
    }
    const sound::synth::Loudness l = sound::synth::measureLoudness(part, kRate);
    // Periods at the ceiling: within 0.2 dB of it.
    const float atCeiling = sound::MasterStage::kCeiling * 0.977f;
    long periods = 0;
    long limited = 0;
    for (std::size_t at = 0; at + 2 * sound::kPeriodFrames <= part.size(); at += 2 * sound::kPeriodFrames) {
        ++periods;
        if (periodPeak(part.subspan(at, 2 * sound::kPeriodFrames)) >= atCeiling) ++limited;
    }
    // Above 14 kHz: two high-pass sections, 24 dB an octave.
    sound::synth::Biquad high[2][2] = {{sound::synth::Biquad::highPass(kRate, 14000.0), sound::synth::Biquad::highPass(kRate, 14000.0)},
                                       {sound::synth::Biquad::highPass(kRate, 14000.0), sound::synth::Biquad::highPass(kRate, 14000.0)}};
    float last[2] = {0.0f, 0.0f};
    float step = 0.0f;
    std::size_t gap = 0, run = 0;
    bool begun = false;
    for (std::size_t i = 0; i + 1 < part.size(); i += 2) {
        for (std::size_t c = 0; c < 2; ++c) {
            const float y = high[c][1].process(high[c][0].process(part[i + c]));
            if (i > 2 * 64) step = std::max(step, std::fabs(y - last[c]));  // past the filters' start
            last[c] = y;
        }
        const bool quiet = std::fabs(part[i]) < 0.001f && std::fabs(part[i + 1]) < 0.001f;
        // A gap is a quiet stretch that sound follows: the quiet after the
        // program has faded out at its end is none.
        if (!quiet) {
            if (begun) gap = std::max(gap, run);
            begun = true;
            run = 0;
        } else if (begun) {
            ++run;
        }
    }
    std::printf("seconds %.1f clipped %ld peak_dbfs %.2f true_peak_dbtp %.2f integrated_lufs %.1f momentary_max_lufs %.1f"
                " periods_at_ceiling_pct %.2f step_above_14k_dbfs %.1f longest_gap_ms %.1f\n",
                static_cast<double>(to - from) / kRate, clipped, peak > 0 ? 20.0 * std::log10(peak) : -999.0,
                l.truePeak, l.integrated, l.momentaryMax, periods > 0 ? 100.0 * static_cast<double>(limited) / periods : 0.0,
                step > 0 ? 20.0 * std::log10(step) : -999.0, 1000.0 * static_cast<double>(gap) / kRate);
    return clipped == 0 ? 0 : 1;
}
