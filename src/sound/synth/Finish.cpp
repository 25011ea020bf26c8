// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#include "sound/synth/Finish.h"

#include <algorithm>
#include <cmath>

#include "sound/Mixer.h"
#include "sound/OutputFormat.h"

namespace sound::synth {

void removeSubsonic(Draft& draft, bool loops) {
    for (Samples& c : draft.channels) {
        // Two sections, 24 dB an octave, corner a little above 30 Hz.
        Biquad first = Biquad::highPass(draft.rate, 35.0);
        Biquad second = Biquad::highPass(draft.rate, 35.0);
        if (loops) {
            // Run once round the loop first, so the filter enters the start
            // in the state the end leaves it in.
            for (float v : c) {
                (void)second.process(first.process(v));
            }
        }
        for (float& v : c) {
            v = second.process(first.process(v));
        }
    }
}

void overlapLoopJoin(Draft& draft) {
    // The mixer overlaps whole output frames; a loop is stored at a whole
    // fraction of the output rate.
    if (draft.rate <= 0 || kOutputRate % draft.rate != 0) return;
    const std::size_t n = kJoinFrames / static_cast<std::size_t>(kOutputRate / draft.rate);
    for (Samples& c : draft.channels) {
        if (c.size() < 2 * n || n < 2) continue;
        for (std::size_t i = 0; i < n; ++i) {
            const float in = static_cast<float>(i) / static_cast<float>(n - 1);
            c.push_back(c[i] * (1.0f - in));
            c[i] *= in;
        }
    }
}

void fadeInStart(Draft& draft) {
    const std::size_t n = frames(0.002, draft.rate);
    for (Samples& c : draft.channels) {
        const std::size_t m = std::min(n, c.size());
        for (std::size_t i = 0; i < m; ++i) {
            c[i] *= static_cast<float>(i) / static_cast<float>(m);
        }
    }
}

void trimDecayedTail(Draft& draft) {
    float peak = 0.0f;
    for (const Samples& c : draft.channels) {
        for (float v : c) {
            peak = std::max(peak, std::fabs(v));
        }
    }
    if (peak == 0.0f) {
        return;
    }
    const float audible = peak * 0.001f;  // -60 dB
    std::size_t last = 0;
    for (const Samples& c : draft.channels) {
        for (std::size_t i = c.size(); i-- > 0;) {
            if (std::fabs(c[i]) >= audible) {
                last = std::max(last, i + 1);
                break;
            }
        }
    }
    const std::size_t fade = frames(0.01, draft.rate);
    const std::size_t keep = std::min(draft.frames(), last + fade);
    for (Samples& c : draft.channels) {
        c.resize(keep);
        const std::size_t n = std::min(fade, keep);
        for (std::size_t i = 0; i < n; ++i) {
            c[keep - 1 - i] *= static_cast<float>(i) / static_cast<float>(n);
        }
    }
}

}  // namespace sound::synth
