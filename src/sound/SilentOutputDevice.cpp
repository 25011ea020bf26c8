// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#include "sound/SilentOutputDevice.h"

#include <chrono>

namespace sound {

SilentOutputDevice::SilentOutputDevice() : thread_([this](std::stop_token stop) { run(stop); }) {}

SilentOutputDevice::~SilentOutputDevice() {
    thread_.request_stop();
    thread_.join();
}

void SilentOutputDevice::attach(AudioSource* source) {
    std::lock_guard guard(mutex_);
    source_ = source;
}

void SilentOutputDevice::run(std::stop_token stop) {
    using Clock = std::chrono::steady_clock;
    const auto period = std::chrono::duration_cast<Clock::duration>(
        std::chrono::duration<double>(static_cast<double>(kPeriodFrames) / kOutputRate));
    // Periods are due on a fixed schedule from the start, so a late wake-up
    // is made up by the next ones and the sounds keep real time.
    auto due = Clock::now() + period;
    while (!stop.stop_requested()) {
        {
            std::unique_lock wait(wakeMutex_);
            (void)wake_.wait_until(wait, stop, due, [] { return false; });
        }
        if (stop.stop_requested()) {
            break;
        }
        {
            std::lock_guard guard(mutex_);
            if (source_) {
                source_->render(period_);
            }
        }
        due += period;
        // After a long stall (a suspended machine) start the schedule anew
        // instead of rushing through the missed periods.
        if (Clock::now() - due > std::chrono::seconds(1)) {
            due = Clock::now() + period;
        }
    }
}

}  // namespace sound
