// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#include "sound/SdlAudioDevice.h"

#include <algorithm>
#include <span>

#include "sound/OutputFormat.h"
#include "ui/Error.h"

namespace sound {
namespace {
constexpr char kCreateFailed[] = "Failed to Create DirectSound";
}  // namespace

SdlAudioDevice::SdlAudioDevice() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        throw NoAudioOutput(kCreateFailed);
    }
    SDL_AudioSpec wanted{};
    wanted.freq = kOutputRate;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = kOutputChannels;
    wanted.samples = kPeriodFrames;
    wanted.callback = &SdlAudioDevice::callback;
    wanted.userdata = this;
    // No allowed changes: SDL converts to the hardware's format itself, so
    // the callback always gets exactly this format.
    id_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained_, 0);
    if (id_ == 0) {
        // A driver that lists no output at all has nothing to open; one
        // that has a device (or cannot tell) and still refuses it failed.
        const bool noOutput = SDL_GetNumAudioDevices(0) == 0;
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        if (noOutput) {
            throw NoAudioOutput(kCreateFailed);
        }
        throw ui::Error(kCreateFailed);
    }
    SDL_PauseAudioDevice(id_, 0);
}

SdlAudioDevice::~SdlAudioDevice() {
    SDL_CloseAudioDevice(id_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudioDevice::attach(AudioSource* source) {
    SDL_LockAudioDevice(id_);
    source_ = source;
    SDL_UnlockAudioDevice(id_);
}

void SdlAudioDevice::callback(void* self, Uint8* stream, int len) {
    // SDL holds the device lock while it runs the callback.
    auto* device = static_cast<SdlAudioDevice*>(self);
    std::span<float> out(reinterpret_cast<float*>(stream), static_cast<std::size_t>(len) / sizeof(float));
    if (device->source_) {
        device->source_->render(out);
    } else {
        std::fill(out.begin(), out.end(), 0.0f);
    }
}

}  // namespace sound
