// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#include "sound/Convert.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>

#include "sound/ByteOrder.h"
#include "sound/Mixer.h"
#include "sound/OutputFormat.h"
#include "sound/Upsample.h"
#include "ui/Error.h"

namespace sound {
namespace {

constexpr std::uint32_t kMinRate = 100;
constexpr std::uint32_t kMaxRate = 200000;

SDL_AudioFormat sdlFormatOf(const WaveFormat& f) {
    const bool channelsOk = f.nChannels == 1 || f.nChannels == 2;
    const bool rateOk = f.nSamplesPerSec >= kMinRate && f.nSamplesPerSec <= kMaxRate;
    const bool bitsOk = f.wBitsPerSample == 8 || f.wBitsPerSample == 16;
    if (f.wFormatTag != WaveFormat::kPcm || !channelsOk || !rateOk || !bitsOk ||
        f.nBlockAlign != f.nChannels * f.wBitsPerSample / 8) {
        throw ui::Error(kBufferRefused);
    }
    return f.wBitsPerSample == 8 ? AUDIO_U8 : AUDIO_S16LSB;
}

// Stored samples as 16-bit values at their own rate and channel count,
// 8-bit ones scaled as SDL does.
std::vector<std::int16_t> decode(const SoundEntry& sound, const WaveFormat& f, std::size_t frames) {
    const std::size_t values = frames * f.nChannels;
    std::vector<std::int16_t> out(values);
    const std::uint8_t* p = sound.Data->data();
    for (std::size_t v = 0; v < values; ++v) {
        out[v] = f.wBitsPerSample == 8 ? static_cast<std::int16_t>((static_cast<int>(p[v]) - 128) * 256)
                                       : le::get<std::int16_t>(p + 2 * v);
    }
    return out;
}

// Refuses a sound whose converted form, or a buffer on the way to it, would
// take more than the budget. Sizes are reckoned in 64 bits from the frame
// count, so no stored size can overflow them.
void checkBudget(std::uint64_t bytes) {
    if (bytes > kMaxConvertedBytes) {
        throw ui::Error(kBufferRefused);
    }
}

// The bytes of a sound of this many frames as it plays (16-bit at the
// output rate), or as floats on the way there, whichever is more: the
// budget holds for a buffer kept at its own rate too.
std::uint64_t convertedBytes(const WaveFormat& f, std::uint64_t frames) {
    const std::uint64_t outFrames = frames * kOutputRate / f.nSamplesPerSec + 1;
    return std::max(outFrames * sizeof(std::int16_t), frames * sizeof(float)) * f.nChannels;
}

}  // namespace

bool needsSdlResampler(const WaveFormat& format) {
    const auto rate = static_cast<int>(format.nSamplesPerSec);
    return rate <= 0 || kOutputRate % rate != 0 || kOutputRate / rate > kMaxUpsampleFactor;
}

void checkConvertible(const SoundEntry& sound) {
    const WaveFormat f = sound.wave();
    (void)sdlFormatOf(f);
    if (!sound.Data) {
        throw ui::Error(kBufferRefused);
    }
    const std::size_t inBytes = sound.Data->size() / f.nBlockAlign * f.nBlockAlign;
    if (inBytes > static_cast<std::size_t>(INT32_MAX / 64)) {
        throw ui::Error(kBufferRefused);
    }
    checkBudget(convertedBytes(f, sound.Data->size() / f.nBlockAlign));
}

BufferSamples convertToBuffer(const SoundEntry& sound) {
    checkConvertible(sound);
    const WaveFormat f = sound.wave();
    const SDL_AudioFormat format = sdlFormatOf(f);
    BufferSamples out;
    out.channels = f.nChannels;
    const std::size_t wholeFrames = sound.Data->size() / f.nBlockAlign;
    if (wholeFrames == 0) {
        return out;
    }
    const std::size_t inBytes = wholeFrames * f.nBlockAlign;
    // Rates that divide the output rate (11,025 and 22,050 Hz among them)
    // stay as they are, to be raised as they play; any other rate goes
    // through SDL.
    if (!needsSdlResampler(f)) {
        out.samples = decode(sound, f, wholeFrames);
        out.factor = kOutputRate / static_cast<int>(f.nSamplesPerSec);
        return out;
    }

    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, format, static_cast<Uint8>(f.nChannels), static_cast<int>(f.nSamplesPerSec),
                          AUDIO_S16SYS, static_cast<Uint8>(f.nChannels), kOutputRate) < 0) {
        throw ui::Error(kBufferRefused);
    }
    // SDL converts in place in a buffer big enough for every stage; within
    // the budget its sizes also fit SDL's int.
    checkBudget(std::uint64_t{inBytes} * static_cast<std::uint64_t>(std::max(cvt.len_mult, 1)));
    cvt.len = static_cast<int>(inBytes);
    std::vector<Uint8> work(inBytes * static_cast<std::size_t>(cvt.len_mult));
    std::memcpy(work.data(), sound.Data->data(), inBytes);
    cvt.buf = work.data();
    if (SDL_ConvertAudio(&cvt) != 0) {
        throw ui::Error(kBufferRefused);
    }
    const std::size_t outSamples = static_cast<std::size_t>(cvt.len_cvt) / sizeof(std::int16_t);
    // A very short sound at a high rate can shrink to nothing.
    out.samples.resize(outSamples - outSamples % f.nChannels);
    if (!out.samples.empty()) {
        std::memcpy(out.samples.data(), work.data(), out.samples.size() * sizeof(std::int16_t));
    }
    return out;
}

std::vector<float> convertToOutput(const SoundEntry& sound) {
    const BufferSamples buffer = convertToBuffer(sound);
    std::vector<float> out(2 * buffer.frames());
    const std::vector<float> taps = upsampleTaps(buffer.factor);
    Voice voice{buffer.samples.data(), buffer.channels, buffer.frames(), 0, true, 1.0f, 1.0f, buffer.factor, taps.data()};
    mixVoices(std::span(&voice, 1), out);
    return out;
}

}  // namespace sound
