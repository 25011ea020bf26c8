// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#pragma once
// The default output device through SDL: 44.1 kHz, stereo, float samples,
// 512 frames a period. SDL converts to whatever the hardware takes.
// Opening fails with ui::Error("Failed to Create DirectSound"); when the
// machine has no sound output at all (no driver starts, or the driver
// knows no output device) the error is a NoAudioOutput.

#include <SDL.h>

#include "sound/AudioDevice.h"
#include "ui/Error.h"

namespace sound {

// No output to open: the game plays on without sound rather than refusing.
class NoAudioOutput : public ui::Error {
public:
    using ui::Error::Error;
};

class SdlAudioDevice : public AudioDevice {
public:
    SdlAudioDevice();
    ~SdlAudioDevice() override;
    SdlAudioDevice(const SdlAudioDevice&) = delete;
    SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

    void attach(AudioSource* source) override;
    void lock() override { SDL_LockAudioDevice(id_); }
    void unlock() override { SDL_UnlockAudioDevice(id_); }
    [[nodiscard]] bool pullsOnItsOwn() const override { return true; }

    // The period SDL actually uses, in frames.
    [[nodiscard]] int periodFrames() const { return obtained_.samples; }

private:
    static void callback(void* self, Uint8* stream, int len);

    SDL_AudioDeviceID id_ = 0;
    SDL_AudioSpec obtained_{};
    AudioSource* source_ = nullptr;
};

}  // namespace sound
