// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#include "sound/SoundBuffer.h"

namespace sound {

void SoundBuffer::Play() {
    DeviceLock lock(*device_);
    voice_->playing = true;
}

void SoundBuffer::Replay() {
    DeviceLock lock(*device_);
    voice_->position = 0;
    voice_->playing = true;
}

void SoundBuffer::Stop() {
    DeviceLock lock(*device_);
    voice_->playing = false;
}

bool SoundBuffer::Playing() const {
    DeviceLock lock(*device_);
    return voice_->playing;
}

std::size_t SoundBuffer::Position() const {
    DeviceLock lock(*device_);
    return voice_->position;
}

std::size_t SoundBuffer::Frames() const {
    return voice_->frames;
}

}  // namespace sound
