// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#include "sound/NullAudioDevice.h"

#include <algorithm>

namespace sound {

// Renders on the caller's own thread: a pull holds the mutex while the attached source fills the
// buffer, so another thread's attach waits for it. Without a source the buffer becomes silence.
void NullAudioDevice::attach(AudioSource* source) {
    std::lock_guard guard(mutex_);
    source_ = source;
}

std::vector<float> NullAudioDevice::pull(std::size_t frames) {
    std::vector<float> out(frames * 2);
    pull(out);
    return out;
}

void NullAudioDevice::pull(std::span<float> out) {
    std::lock_guard guard(mutex_);
    if (source_) {
        source_->render(out);
    } else {
        std::fill(out.begin(), out.end(), 0.0f);
    }
}

}  // namespace sound
