// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#pragma once
// Where mixed sound goes. A device pulls periods from its source on its
// own schedule (the SDL callback thread, or a test calling pull), always
// while holding the device lock; changes to what the source plays are made
// under the same lock, so the two never race.

#include <cstddef>
#include <span>

namespace sound {

class AudioSource {
public:
    virtual ~AudioSource() = default;
    // Fills out (interleaved stereo floats at the output rate). Called with
    // the device lock held; must not allocate or block.
    virtual void render(std::span<float> out) noexcept = 0;
};

class AudioDevice {
public:
    virtual ~AudioDevice() = default;
    // Starts pulling from source; nullptr makes the device play silence.
    virtual void attach(AudioSource* source) = 0;
    // The lock is recursive, like SDL's.
    virtual void lock() = 0;
    virtual void unlock() = 0;
    // True for a device whose own thread pulls periods as time passes (the
    // sound card), false for one that mixes only when asked (tests).
    [[nodiscard]] virtual bool pullsOnItsOwn() const { return false; }
};

class DeviceLock {
public:
    explicit DeviceLock(AudioDevice& device) : device_(device) { device_.lock(); }
    ~DeviceLock() { device_.unlock(); }
    DeviceLock(const DeviceLock&) = delete;
    DeviceLock& operator=(const DeviceLock&) = delete;

private:
    AudioDevice& device_;
};

}  // namespace sound
