// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#pragma once
// Loudness and true peak of interleaved stereo float samples, measured
// with libebur128 (ITU-R BS.1770 / EBU R128; true peak oversampled).

#include <span>

namespace sound::synth {

struct Loudness {
    double momentaryMax;  // LUFS, the loudest 400 ms
    double integrated;    // LUFS, gated, over the whole signal
    double truePeak;      // dBTP
};

// A signal shorter than the 400 ms window is measured as if silence
// followed it. Silence measures as -HUGE_VAL LUFS.
[[nodiscard]] Loudness measureLoudness(std::span<const float> stereo, int rate);

}  // namespace sound::synth
