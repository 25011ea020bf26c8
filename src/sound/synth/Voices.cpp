// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#include <cmath>

#include "sound/synth/Instruments.h"
#include "sound/synth/Pcm.h"
#include "sound/synth/Sounds.h"

namespace sound::synth {
namespace {

// The last steps shared by the sounds below. The level is set after the reverb, which changes it,
// and the fades come last so that they act on the ends of the finished signal, room included.
Samples finished(Samples s, int rate, double room, double wet, std::uint32_t seed, double peak) {
    Samples out = reverb(s, rate, room, wet, 0.0, seed);
    normalise(out, peak);
    fadeEdges(out, rate, 0.003, 0.08);
    return out;
}

// The rasp a scream tears open with: a short burst of breath noise.
void addScreamOnset(Samples& s, int rate, double gain, std::uint32_t seed) {
    // The centre slides from 3200 to 2000 Hz in the first 0.2 s, and the min holds it there for
    // the last 50 ms. The gain climbs over 3 ms, which avoids a click, and falls with a time
    // constant of 50 ms.
    addFilteredNoise(
        s, rate, 0.0, 0.25, [](double t) { return 3200.0 - 6000.0 * std::min(t, 0.2); }, 0.9,
        [gain](double t) { return gain * std::exp(-t / 0.05) * std::min(1.0, t / 0.003); }, seed);
}

}  // namespace

Draft doorCreak() {
    constexpr int kRate = 22050;
    constexpr double kLength = 1.6;
    Samples pulses(frames(kLength, kRate), 0.0f);
    // Stick-slip: clicks whose rate climbs and sags as the door swings.
    double next = 0.0;
    Rng rng(0x21u);
    // Ending 50 ms early keeps frames(next) inside pulses, which has no room past kLength.
    while (next < kLength - 0.05) {
        const std::size_t i = frames(next, kRate);
        pulses[i] += static_cast<float>(1.0 + 0.3 * rng.bipolar());
        // At 0 s the rate is 40 Hz, a gap of 25 ms; at 0.8 s, where the slow arch peaks, it is
        // about 218 Hz, a gap under 5 ms.
        const double rateHz = 40.0 + 160.0 * std::sin(kPi * next / kLength) + 30.0 * std::sin(kTwoPi * 3.0 * next);
        // The floor of 15 Hz bounds the gap to 67 ms before jitter and keeps the divisor above
        // zero.
        next += 1.0 / std::max(15.0, rateHz) * (1.0 + 0.1 * rng.bipolar());
    }
    Samples s(pulses.size(), 0.0f);
    // Three resonances side by side, each fed the bare clicks. A filter carries its state from
    // sample to sample, so each takes one process() call per sample, in order.
    Biquad wood1 = Biquad::bandPass(kRate, 420, 12);
    Biquad wood2 = Biquad::bandPass(kRate, 1150, 14);
    Biquad wood3 = Biquad::bandPass(kRate, 2300, 16);
    for (std::size_t i = 0; i < s.size(); ++i) {
        s[i] = wood1.process(pulses[i]) + 0.7f * wood2.process(pulses[i]) + 0.4f * wood3.process(pulses[i]);
    }
    return draftMono({"Creak", kRate, 16, -2500, -200}, finished(s, kRate, 1.2, 0.3, 71, 0.8));
}

Draft whisper() {
    // 22,050 Hz: the hiss of the consonants lives between 4 and 9 kHz.
    constexpr int kRate = 22050;
    constexpr double kLength = 1.6;
    Samples s(frames(kLength, kRate), 0.0f);
    // Unvoiced syllables: all breath, the vowels hopping between words.
    addVoice(
        s, kRate, 0.0, kLength,
        {[](double) { return 150.0; },
         [](double t) { return std::fmod(t * 5.0, 2.0); },
         [](double t) {
             // The sine is positive for 0.2 s, then clipped to zero for 0.2 s, giving four
             // syllables in 1.6 s. The vowel above runs from 0 to 2 over the same 0.4 s, so its
             // jump back falls where the gain is zero.
             const double syllable = std::pow(std::max(0.0, std::sin(kPi * t * 5.0)), 2.0);
             return syllable * envelope(t, 0.1, 1.3, 0.1);
         },
         1.0, 1.3, 0.0},
        0x22u);
    // A second breath on the same beat. The phase of 0.6 puts its peaks about 38 ms ahead of the
    // syllables, and the fourth power makes them narrower.
    addFilteredNoise(
        s, kRate, 0.0, kLength, [](double t) { return 3500.0 + 800.0 * std::sin(kTwoPi * 2.5 * t); }, 3.0,
        [](double t) { return 0.15 * std::pow(std::max(0.0, std::sin(kPi * t * 5.0 + 0.6)), 4.0); }, 0x221u);
    // The "s" and "sh" between syllables.
    addFilteredNoise(
        s, kRate, 0.0, kLength, [](double t) { return 6500.0 + 1200.0 * std::sin(kTwoPi * 1.3 * t); }, 2.0,
        [](double t) { return 0.12 * std::pow(std::max(0.0, std::sin(kPi * t * 2.5 + 1.1)), 8.0); }, 0x222u);
    return draftMono({"Whisper", kRate, 16, 2500, 0}, finished(s, kRate, 0.8, 0.25, 72, 0.8));
}

Draft ghostWail() {
    constexpr int kRate = 22050;
    constexpr double kLength = 2.2;
    Samples s(frames(kLength, kRate), 0.0f);
    addVoice(
        s, kRate, 0.0, kLength,
        {[](double t) {
             // 330 Hz at both ends, 550 Hz halfway. The vibrato multiplies the glide, so its depth
             // stays 2 % of the pitch wherever that is.
             const double glide = 330.0 + 220.0 * std::sin(kPi * t / kLength);
             return glide * (1.0 + 0.02 * std::sin(kTwoPi * 4.5 * t));
         },
         [](double t) { return 2.0 - 0.8 * std::sin(kPi * t / kLength); },
         [](double t) { return envelope(t, 0.4, 1.4, 0.3); }, 0.25, 1.0, 0.005},
        0x23u);
    // A pure sine above it, like a finger on a wet glass.
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        s[i] += static_cast<float>(0.05 * envelope(t, 0.6, 1.2, 0.4) * std::sin(kTwoPi * 1320.0 * t));
    }
    return draftMono({"Wail", kRate, 16, 0, 0}, finished(s, kRate, 2.0, 0.5, 73, 0.8));
}

Draft moan() {
    constexpr int kRate = 22050;
    constexpr double kLength = 2.0;
    Samples s(frames(kLength, kRate), 0.0f);
    addVoice(
        s, kRate, 0.0, kLength,
        {[](double t) { return 110.0 - 25.0 * t / kLength + 4.0 * std::sin(kTwoPi * 3.0 * t); },
         [](double t) { return 2.0 - t / kLength * 1.5; },
         [](double t) { return envelope(t, 0.3, 1.3, 0.3); }, 0.2, 0.85, 0.02},
        0x24u);
    return draftMono({"Moan", kRate, 16, 0, -200}, finished(s, kRate, 1.5, 0.35, 74, 0.85));
}

Draft shriekScream() {
    constexpr int kRate = 22050;
    constexpr double kLength = 1.2;
    Samples s(frames(kLength, kRate), 0.0f);
    addVoice(
        s, kRate, 0.0, kLength,
        {[](double t) {
             // Starts near 805 Hz, peaks at about 1160 Hz around 0.25 s and is down to 520 Hz at
             // 1.2 s. The vowel waits at 0 until 0.3 s, just past the peak, and reaches 1 at 0.8
             // s.
             const double contour = 700.0 + 500.0 * std::exp(-std::pow((t - 0.25) / 0.2, 2.0)) - 150.0 * t;
             return contour * (1.0 + 0.04 * std::sin(kTwoPi * 7.5 * t));
         },
         [](double t) { return t < 0.3 ? 0.0 : std::min(1.0, (t - 0.3) * 2.0); },
         [](double t) { return envelope(t, 0.04, 0.85, 0.12); }, 0.25, 1.5, 0.03, 0.8},
        0x20u);
    addScreamOnset(s, kRate, 0.5, 0x201u);
    return draftMono({"Scream", kRate, 16, 0, 0}, finished(s, kRate, 1.0, 0.3, 75, 0.9));
}

Draft maleScream() {
    constexpr int kRate = 22050;
    constexpr double kLength = 1.3;
    Samples left(frames(kLength, kRate), 0.0f);
    Samples right(left.size(), 0.0f);
    const VoiceShape shape{
        [](double t) { return (280.0 + 180.0 * std::exp(-t * 2.0)) * (1.0 + 0.05 * std::sin(kTwoPi * 6.0 * t)); },
        [](double t) { return 0.3 * t; },
        [](double t) { return envelope(t, 0.05, 0.95, 0.15); }, 0.4, 1.05, 0.05, 0.9};
    // One throat, heard by both ears at once (a copy a moment later would
    // comb-filter when the two are summed to one speaker); the ears differ
    // in the rasp that tears it open and in the room.
    addVoice(left, kRate, 0.0, kLength, shape, 0x25u);
    // Must keep the shape and seed of the left call, or the two ears stop hearing one voice.
    addVoice(right, kRate, 0.0, kLength, shape, 0x25u);
    addScreamOnset(left, kRate, 0.5, 0x251u);
    addScreamOnset(right, kRate, 0.4, 0x252u);
    Samples l = finished(left, kRate, 1.2, 0.3, 76, 0.9);
    Samples r = finished(right, kRate, 1.2, 0.45, 77, 0.7);
    return draftStereo({"Scream2", kRate, 16, 0, 0}, l, r);
}

Draft cackle() {
    constexpr int kRate = 22050;
    constexpr double kLength = 1.6;
    Samples s(frames(kLength, kRate), 0.0f);
    // "Ha" seven times, each a little lower and quicker to fade.
    addVoice(
        s, kRate, 0.0, kLength,
        {[](double t) { return 620.0 - 180.0 * t + 60.0 * std::fmod(t * 5.5, 1.0); },
         [](double t) { return 0.2 * std::fmod(t * 5.5, 1.0); },
         [](double t) {
             // Runs from 0 to 1 in 0.18 s. The gain is up after the first fortieth, about 4.5 ms,
             // and down to e^-6 at the end, so the jump back to 0 happens near silence. From 1.3 s
             // on it is zero, leaving only the room to sound.
             const double syllable = std::fmod(t * 5.5, 1.0);
             return (t < 1.3 ? 1.0 : 0.0) * std::exp(-syllable * 6.0) * std::min(1.0, syllable * 40.0);
         },
         0.45, 1.35, 0.04},
        0x26u);
    return draftMono({"Cackle", kRate, 16, 0, 0}, finished(s, kRate, 1.4, 0.35, 78, 0.85));
}

Draft shortScream() {
    constexpr int kRate = 22050;
    constexpr double kLength = 0.8;
    Samples s(frames(kLength, kRate), 0.0f);
    // The pitch falls from 950 to 670 Hz over the 0.8 s, with a faster and deeper vibrato than the
    // two longer screams have.
    addVoice(
        s, kRate, 0.0, kLength,
        {[](double t) { return (950.0 - 350.0 * t) * (1.0 + 0.06 * std::sin(kTwoPi * 9.0 * t)); },
         [](double t) { return 1.0 - t; },
         [](double t) { return envelope(t, 0.015, 0.45, 0.12); }, 0.3, 1.6, 0.04, 0.7},
        0x31u);
    addScreamOnset(s, kRate, 0.6, 0x311u);
    return draftMono({"Gasp", kRate, 16, 0, 0}, finished(s, kRate, 0.9, 0.3, 79, 0.9));
}

}  // namespace sound::synth
