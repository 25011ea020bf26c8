#include "sound/Convert.h"

#include <SDL.h>

#include <cstring>

#include "sound/ByteOrder.h"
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

// Stored samples as stereo floats at their own rate, scaled as SDL does.
std::vector<float> decodeStereo(const SoundEntry& sound, const WaveFormat& f, std::size_t frames) {
    std::vector<float> out(2 * frames);
    const std::uint8_t* p = sound.Data->data();
    const std::size_t values = frames * f.nChannels;
    for (std::size_t v = 0; v < values; ++v) {
        float x = 0;
        if (f.wBitsPerSample == 8) {
            x = static_cast<float>(static_cast<int>(p[v]) - 128) / 128.0f;
        } else {
            x = static_cast<float>(le::get<std::int16_t>(p + 2 * v)) / 32768.0f;
        }
        if (f.nChannels == 1) {
            out[2 * v] = x;
            out[2 * v + 1] = x;
        } else {
            out[v] = x;
        }
    }
    return out;
}

}  // namespace

bool needsSdlResampler(const WaveFormat& format) {
    const auto rate = static_cast<int>(format.nSamplesPerSec);
    return rate <= 0 || kOutputRate % rate != 0 || kOutputRate / rate > kMaxUpsampleFactor;
}

std::vector<float> convertToOutput(const SoundEntry& sound) {
    const WaveFormat f = sound.wave();
    const SDL_AudioFormat format = sdlFormatOf(f);
    if (!sound.Data) {
        throw ui::Error(kBufferRefused);
    }
    const std::size_t wholeFrames = sound.Data->size() / f.nBlockAlign;
    if (wholeFrames == 0) {
        return {};
    }
    const std::size_t inBytes = wholeFrames * f.nBlockAlign;
    if (inBytes > static_cast<std::size_t>(INT32_MAX / 64)) {
        throw ui::Error(kBufferRefused);
    }
    // Rates that divide the output rate (11,025 and 22,050 Hz among them)
    // take the fast whole-factor path; any other rate goes through SDL.
    if (!needsSdlResampler(f)) {
        return upsampleStereo(decodeStereo(sound, f, wholeFrames), kOutputRate / static_cast<int>(f.nSamplesPerSec));
    }

    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, format, static_cast<Uint8>(f.nChannels), static_cast<int>(f.nSamplesPerSec),
                          AUDIO_F32SYS, kOutputChannels, kOutputRate) < 0) {
        throw ui::Error(kBufferRefused);
    }
    cvt.len = static_cast<int>(inBytes);
    // SDL converts in place in a buffer big enough for every stage.
    std::vector<Uint8> work(inBytes * static_cast<std::size_t>(cvt.len_mult));
    std::memcpy(work.data(), sound.Data->data(), inBytes);
    cvt.buf = work.data();
    if (SDL_ConvertAudio(&cvt) != 0) {
        throw ui::Error(kBufferRefused);
    }
    const std::size_t outFloats = static_cast<std::size_t>(cvt.len_cvt) / sizeof(float);
    // A very short sound at a high rate can shrink to nothing.
    std::vector<float> out(outFloats - outFloats % kOutputChannels);
    if (!out.empty()) {
        std::memcpy(out.data(), work.data(), out.size() * sizeof(float));
    }
    return out;
}

}  // namespace sound
