// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#include "sound/SoundBuffer.h"

#include "sound/VoiceRequests.h"

namespace sound {

// Forwards each request to the voice functions while holding the device lock, which keeps a change
// from landing in the middle of a mixed period.
void SoundBuffer::Play() {
    DeviceLock lock(*device_);
    playVoice(*voice_);
}

void SoundBuffer::Replay() {
    DeviceLock lock(*device_);
    replayVoice(*voice_);
}

void SoundBuffer::Stop() {
    DeviceLock lock(*device_);
    stopVoice(*voice_);
}

void SoundBuffer::SetJoin(Join join) {
    DeviceLock lock(*device_);
    setVoiceJoin(*voice_, join);
}

bool SoundBuffer::Playing() const {
    DeviceLock lock(*device_);
    return voice_->playing;
}

std::size_t SoundBuffer::Position() const {
    DeviceLock lock(*device_);
    return voice_->position;
}

// Takes no lock, so the voice's length must not change while this can run.
std::size_t SoundBuffer::Frames() const {
    return voice_->frames;
}

}  // namespace sound
