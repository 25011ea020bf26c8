// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#include "sound/synth/Listening.h"

#include "sound/synth/Dsp.h"
#include "sound/synth/Loudness.h"

namespace sound::synth {
namespace {
// Measures loss as the difference of two readings by the same measure: the sound as given, less a
// copy run through summedToMono or throughSmallSpeaker, so a positive figure means quieter there.
// The copies keep the interleaved layout and length of the input.
constexpr int kRate = 44100;
}  // namespace

double loudnessBy(std::span<const float> stereo, Measure measure) {
    const Loudness l = measureLoudness(stereo, kRate);
    return measure == Measure::Momentary ? l.momentaryMax : l.integrated;
}

std::vector<float> summedToMono(std::span<const float> stereo) {
    std::vector<float> out(stereo.size());
    for (std::size_t i = 0; i + 1 < stereo.size(); i += 2) {
        out[i] = out[i + 1] = 0.5f * (stereo[i] + stereo[i + 1]);
    }
    return out;
}

std::vector<float> throughSmallSpeaker(std::span<const float> stereo) {
    std::vector<float> out(stereo.begin(), stereo.end());
    // One filter for each channel: a filter carries its past samples forward, and a shared one
    // would mix left into right.
    Biquad left = Biquad::highPass(kRate, kSmallSpeakerHz);
    Biquad right = Biquad::highPass(kRate, kSmallSpeakerHz);
    for (std::size_t i = 0; i + 1 < out.size(); i += 2) {
        out[i] = left.process(out[i]);
        out[i + 1] = right.process(out[i + 1]);
    }
    return out;
}

// Channels that are exact opposites cancel to silence, so their loss is infinite.
double monoLoss(std::span<const float> stereo, Measure measure) {
    return loudnessBy(stereo, measure) - loudnessBy(summedToMono(stereo), measure);
}

double smallSpeakerLoss(std::span<const float> stereo, Measure measure) {
    return loudnessBy(stereo, measure) - loudnessBy(throughSmallSpeaker(stereo), measure);
}

}  // namespace sound::synth
