// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

// Reads a recording of SDL's disk audio driver (interleaved stereo floats at
// 44.1 kHz) and prints what a listener would want to know of it: clipped
// samples, the sample peak, loudness and true peak.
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

#include "sound/synth/Loudness.h"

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
    std::printf("seconds %.1f clipped %ld peak_dbfs %.2f true_peak_dbtp %.2f integrated_lufs %.1f momentary_max_lufs %.1f\n",
                static_cast<double>(to - from) / kRate, clipped, peak > 0 ? 20.0 * std::log10(peak) : -999.0,
                l.truePeak, l.integrated, l.momentaryMax);
    return clipped == 0 ? 0 : 1;
}
