#include "sound/SdlAudioDevice.h"

#include <algorithm>
#include <span>

#include "sound/OutputFormat.h"
#include "ui/Error.h"

namespace sound {

SdlAudioDevice::SdlAudioDevice() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        throw ui::Error("Failed to Create DirectSound");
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
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        throw ui::Error("Failed to Create DirectSound");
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
