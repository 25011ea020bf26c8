// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#include "sound/synth/Body.h"

#include <algorithm>
#include <cmath>

#include "sound/synth/Dsp.h"
#include "sound/synth/Leveller.h"
#include "sound/synth/Listening.h"

namespace sound::synth {
namespace {

// The harmonics of one channel's low band, at the low band's own level.
Samples harmonicsOf(const Samples& s, int rate) {
    Biquad low1 = Biquad::lowPass(rate, 150.0);
    Biquad low2 = Biquad::lowPass(rate, 150.0);
    Samples low(s.size());
    float peak = 0.0f;
    double lowPower = 0.0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        low[i] = low2.process(low1.process(s[i]));
        peak = std::max(peak, std::fabs(low[i]));
        lowPower += static_cast<double>(low[i]) * low[i];
    }
    Samples out(s.size(), 0.0f);
    if (peak == 0.0f) return out;
    // A soft clip (odd harmonics) and a rectified part (even ones), then
    // only what lies above the fundamentals and below the hiss.
    Biquad high1 = Biquad::highPass(rate, 180.0);
    Biquad high2 = Biquad::highPass(rate, 180.0);
    Biquad top = Biquad::lowPass(rate, 2000.0);
    double power = 0.0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double bent = std::tanh(4.0 * low[i] / peak);
        const double v = peak * (bent + 0.5 * std::fabs(bent));
        out[i] = top.process(high2.process(high1.process(static_cast<float>(v))));
        power += static_cast<double>(out[i]) * out[i];
    }
    if (power > 0.0) {
        const auto gain = static_cast<float>(std::sqrt(lowPower / power));
        for (float& v : out) v *= gain;
    }
    return out;
}

double lossOf(const Draft& d, Measure measure) { return smallSpeakerLoss(playedAt44100(encode(d)), measure); }

}  // namespace

void addUpperHarmonics(Draft& draft, Measure measure, double maxLossLu) {
    if (lossOf(draft, measure) <= maxLossLu) return;
    std::vector<Samples> harmonics;
    for (const Samples& c : draft.channels) harmonics.push_back(harmonicsOf(c, draft.rate));
    // The least amount, in steps of a tenth of the low band's level, that
    // brings the loss within bounds (at most twice the low band).
    const Draft dry = draft;
    for (int step = 1; step <= 20; ++step) {
        const auto amount = static_cast<float>(0.1 * step);
        draft = dry;
        for (std::size_t c = 0; c < draft.channels.size(); ++c) {
            for (std::size_t i = 0; i < draft.channels[c].size(); ++i) draft.channels[c][i] += amount * harmonics[c][i];
        }
        if (lossOf(draft, measure) <= maxLossLu) return;
    }
}

}  // namespace sound::synth
