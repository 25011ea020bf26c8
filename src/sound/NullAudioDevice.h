// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#pragma once
// A device with no sound hardware behind it: nothing is pulled until the
// owner asks, so tests step the mixer period by period and read what it
// made.

#include <mutex>
#include <vector>

#include "sound/AudioDevice.h"

namespace sound {

class NullAudioDevice : public AudioDevice {
public:
    void attach(AudioSource* source) override;
    void lock() override { mutex_.lock(); }
    void unlock() override { mutex_.unlock(); }

    // Mixes the next frames and returns them, interleaved stereo.
    [[nodiscard]] std::vector<float> pull(std::size_t frames);
    // Mixes into a buffer the caller owns (out.size() / 2 frames).
    void pull(std::span<float> out);

private:
    std::recursive_mutex mutex_;
    AudioSource* source_ = nullptr;
};

}  // namespace sound
