// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#pragma once
// One playable sound of the audio component: a handle on its voice in the
// mixer. Each request takes the device lock, so it is safe against the
// audio thread. A sound plays as one voice; for a few milliseconds after
// a stop or a replay what was playing fades out beside it (VoiceRequests.h).

#include <cstddef>

#include "sound/AudioDevice.h"
#include "sound/Mixer.h"

namespace sound {

class SoundBuffer {
public:
    SoundBuffer(AudioDevice& device, Voice& voice) : device_(&device), voice_(&voice) {}

    // Starts the sound unless it is playing, from its current position: the
    // beginning for a sound never played or played to its end, otherwise
    // where it was stopped.
    void Play();
    // Stop, back to the beginning, Play.
    void Replay();
    // Stops and keeps the position.
    void Stop();
    // How the sound meets its end (Mixer.h); Ends unless set.
    void SetJoin(Join join);

    [[nodiscard]] bool Playing() const;
    // The next frame to play, at the output rate.
    [[nodiscard]] std::size_t Position() const;
    // The length in frames at the output rate.
    [[nodiscard]] std::size_t Frames() const;

private:
    AudioDevice* device_;
    Voice* voice_;
};

}  // namespace sound
