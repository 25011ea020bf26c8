// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#pragma once
// Wraps a device and notes when the mixer first puts a non-zero sample
// into the output after being armed, to time cue latency on a real device.

#include <atomic>
#include <chrono>
#include <memory>

#include "sound/AudioDevice.h"

namespace sound::bench {

class TapDevice : public AudioDevice, private AudioSource {
public:
    using Clock = std::chrono::steady_clock;

    explicit TapDevice(std::unique_ptr<AudioDevice> inner) : inner_(std::move(inner)) { inner_->attach(this); }
    ~TapDevice() override { inner_->attach(nullptr); }

    void attach(AudioSource* source) override {
        DeviceLock lock(*inner_);
        source_ = source;
    }
    void lock() override { inner_->lock(); }
    void unlock() override { inner_->unlock(); }

    // Forget any earlier sound; the next non-zero output is recorded.
    void arm() {
        heard_.store(false);
        armed_.store(true);
    }
    [[nodiscard]] bool heard() const { return heard_.load(); }
    [[nodiscard]] Clock::time_point heardAt() const { return Clock::time_point(Clock::duration(heardAt_.load())); }

private:
    void render(std::span<float> out) noexcept override {
        if (source_) {
            source_->render(out);
        }
        if (!armed_.load()) {
            return;
        }
        for (float v : out) {
            if (v != 0.0f) {
                heardAt_.store(Clock::now().time_since_epoch().count());
                heard_.store(true);
                armed_.store(false);
                break;
            }
        }
    }

    std::unique_ptr<AudioDevice> inner_;
    AudioSource* source_ = nullptr;
    std::atomic<bool> armed_{false};
    std::atomic<bool> heard_{false};
    std::atomic<Clock::rep> heardAt_{0};
};

}  // namespace sound::bench
