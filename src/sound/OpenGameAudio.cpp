// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#include <cstdio>

#include "sound/GameAudio.h"
#include "sound/SdlAudioDevice.h"
#include "sound/SilentOutputDevice.h"

namespace sound {

// Builds the audio component on the SDL device, or on the silent, thread-driven one when opening
// throws NoAudioOutput. Any other ui::Error, such as a present device that refuses to open, passes
// on to the caller.
std::unique_ptr<GameAudio> openGameAudio() {
    std::unique_ptr<AudioDevice> device;
    try {
        device = std::make_unique<SdlAudioDevice>();
    } catch (const NoAudioOutput&) {
        const char* why = SDL_GetError();
        std::fprintf(stderr, "Nightdropper: no sound output (%s); playing without sound\n",
                     why && *why ? why : "none found");
        device = std::make_unique<SilentOutputDevice>();
    }
    return std::make_unique<GameAudio>(std::move(device));
}

}  // namespace sound
