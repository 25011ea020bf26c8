// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#pragma once
// The output used when the machine has no sound output at all: a thread
// pulls one period at a time at the real output rate and throws it away,
// so cues start, advance and end exactly as they would on a device, and
// the title music's keep-alive still finds it ended when it has.

#include <array>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "sound/AudioDevice.h"
#include "sound/OutputFormat.h"

namespace sound {

class SilentOutputDevice : public AudioDevice {
public:
    SilentOutputDevice();
    ~SilentOutputDevice() override;
    SilentOutputDevice(const SilentOutputDevice&) = delete;
    SilentOutputDevice& operator=(const SilentOutputDevice&) = delete;

    void attach(AudioSource* source) override;
    void lock() override { mutex_.lock(); }
    void unlock() override { mutex_.unlock(); }

private:
    void run(std::stop_token stop);

    std::recursive_mutex mutex_;
    AudioSource* source_ = nullptr;
    // Only touched by the pulling thread, under the lock.
    std::array<float, kPeriodFrames * kOutputChannels> period_{};
    std::mutex wakeMutex_;
    std::condition_variable_any wake_;
    std::jthread thread_;  // last: stopped and joined before the rest goes
};

}  // namespace sound
