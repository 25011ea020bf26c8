// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#pragma once
// Makes a sound's buffer once, from its own format (8-bit unsigned or
// 16-bit signed PCM, mono or stereo, any rate from 100 to 200,000 Hz), as
// 16-bit samples with the sound's own channel count. Rates that divide
// 44,100 Hz by a whole factor up to 8 (11,025 and 22,050 Hz among them)
// keep their rate: the mixer raises them as it plays (Upsample.h). Other
// rates are converted here to the output rate through SDL_AudioCVT, which
// converts a whole buffer exactly (SDL_AudioStream would drop the tail of
// long ones). Any other format, or an inconsistent one, fails with
// ui::Error("CreateSoundBuffer Failed").

#include <cstdint>
#include <vector>

#include "sound/SoundEntry.h"

namespace sound {

// What a sound the device cannot take fails with.
inline constexpr char kBufferRefused[] = "CreateSoundBuffer Failed";

// The most one sound may take once converted (and while converting): far
// above the game's longest music (about 4 MB), far below what would strain
// the memory. A sound whose converted form would be larger, a library's
// 100 Hz sound of a few hundred kilobytes for one, is refused before
// anything is allocated for it.
inline constexpr std::uint64_t kMaxConvertedBytes = std::uint64_t{64} << 20;

// True when the sound's rate is not a whole fraction of the output rate,
// so converting it goes through SDL.
[[nodiscard]] bool needsSdlResampler(const WaveFormat& format);

// What a buffer holds: interleaved 16-bit samples, one or two channels a
// frame, at the output rate divided by `factor`.
struct BufferSamples {
    int channels = 2;
    int factor = 1;
    std::vector<std::int16_t> samples;
    // The length as played, at the output rate.
    [[nodiscard]] std::size_t frames() const {
        return samples.size() / static_cast<std::size_t>(channels) * static_cast<std::size_t>(factor);
    }
};

// Fails as convertToBuffer would for a sound the device cannot take,
// without converting anything.
void checkConvertible(const SoundEntry& sound);

// The buffer of a sound. A trailing partial frame of the input is dropped.
[[nodiscard]] BufferSamples convertToBuffer(const SoundEntry& sound);

// The same sound as the mixer plays it at full gain: interleaved stereo
// float frames at the output rate.
[[nodiscard]] std::vector<float> convertToOutput(const SoundEntry& sound);

}  // namespace sound
