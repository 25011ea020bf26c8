// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#pragma once
// Turns synthesised float signals into library entries: 8-bit unsigned or
// 16-bit signed PCM, mono or stereo, at the rate they were made at.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "sound/SoundEntry.h"
#include "sound/synth/Dsp.h"

namespace sound::synth {

struct SoundLayout {
    std::string_view name;
    int rate = 22050;
    int bits = 16;
    std::int32_t pan = 0;
    std::int32_t volume = 0;
};

// A sound as made, before the library levels it: one or two float
// channels at the layout's rate, with the layout it will be stored in.
struct Draft {
    std::string name;
    int rate = 22050;
    int bits = 16;
    std::int32_t pan = 0;
    std::int32_t volume = 0;
    std::vector<Samples> channels;

    [[nodiscard]] SoundLayout layout() const { return {name, rate, bits, pan, volume}; }
    [[nodiscard]] std::size_t frames() const;
    // Multiplies every channel by `gain`.
    void scale(double gain);
};

Draft draftMono(const SoundLayout& layout, Samples mono);
Draft draftStereo(const SoundLayout& layout, Samples left, Samples right);
// The library entry of a draft, as it stands.
SoundEntry encode(const Draft& draft);

// A mono sound from one signal.
SoundEntry encodeMono(const SoundLayout& layout, const Samples& mono);
// A stereo sound; the shorter channel is padded with silence.
SoundEntry encodeStereo(const SoundLayout& layout, const Samples& left, const Samples& right);

}  // namespace sound::synth
