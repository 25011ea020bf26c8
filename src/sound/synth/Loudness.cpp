// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#include "sound/synth/Loudness.h"

#include <ebur128.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "ui/Error.h"

namespace sound::synth {
namespace {

// Feeds a libebur128 meter hop by hop and reads the momentary loudness after each, keeping the
// highest; integrated loudness and true peak are read once, after the last hop. A unique_ptr owns
// the meter, and its deleter hands it back to the library.
struct Closer {
    void operator()(ebur128_state* s) const { ebur128_destroy(&s); }
};

}  // namespace

Loudness measureLoudness(std::span<const float> stereo, int rate) {
    std::unique_ptr<ebur128_state, Closer> st(
        ebur128_init(2, static_cast<unsigned long>(rate), EBUR128_MODE_M | EBUR128_MODE_I | EBUR128_MODE_TRUE_PEAK));
    if (!st) {
        throw ui::Error("cannot start a loudness meter");
    }
    // 10 ms steps for the momentary maximum.
    const std::size_t hop = static_cast<std::size_t>(rate / 100);
    const std::size_t frames = stereo.size() / 2;
    const std::vector<float> silence(2 * hop, 0.0f);
    double momentary = -HUGE_VAL;
    // At least one full window: at 44,100 Hz that is 17,640 frames, so a sound of 4,410 is
    // followed by 13,230 of silence.
    const std::size_t total = std::max(frames, static_cast<std::size_t>(rate * 4 / 10));
    for (std::size_t at = 0; at < total; at += hop) {
        const std::size_t n = std::min(hop, total - at);
        const float* src = at < frames ? stereo.data() + 2 * at : silence.data();
        const std::size_t real = at < frames ? std::min(n, frames - at) : 0;
        if (real > 0) {
            ebur128_add_frames_float(st.get(), src, real);
        }
        // The hop in which a short sound ends is filled up with silence; hops after it are silence
        // alone.
        if (real < n) {
            ebur128_add_frames_float(st.get(), silence.data(), n - real);
        }
        double m = -HUGE_VAL;
        if (ebur128_loudness_momentary(st.get(), &m) == EBUR128_SUCCESS) {
            momentary = std::max(momentary, m);
        }
    }
    double integrated = -HUGE_VAL;
    (void)ebur128_loudness_global(st.get(), &integrated);
    double peak = 0.0;
    for (unsigned c = 0; c < 2; ++c) {
        double p = 0.0;
        if (ebur128_true_peak(st.get(), c, &p) == EBUR128_SUCCESS) {
            peak = std::max(peak, p);
        }
    }
    // The meter gives peaks as amplitudes, so 0.5 becomes about -6.02 dBTP; zero has no logarithm
    // and gives -HUGE_VAL.
    return {momentary, integrated, peak > 0.0 ? 20.0 * std::log10(peak) : -HUGE_VAL};
}

}  // namespace sound::synth
