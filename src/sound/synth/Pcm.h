#pragma once
// Turns synthesised float signals into library entries: 8-bit unsigned or
// 16-bit signed PCM, mono or stereo, at the rate they were made at.

#include <cstdint>
#include <string_view>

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

// A mono sound from one signal.
SoundEntry encodeMono(const SoundLayout& layout, const Samples& mono);
// A stereo sound; the shorter channel is padded with silence.
SoundEntry encodeStereo(const SoundLayout& layout, const Samples& left, const Samples& right);

}  // namespace sound::synth
