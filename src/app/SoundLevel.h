// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#pragma once
// The player's sound level: on or off, and a master volume from 0 down to
// -30 dB in steps of 3 dB. Kept in the settings file as "sound" (on/off)
// and "volume_db"; values that do not read, or lie outside the range, give
// the defaults (sound on, 0 dB).

#include <string>

#include "app/Settings.h"

namespace app {

class SoundLevel {
public:
    static constexpr int kStepDb = 3;
    static constexpr int kLowestDb = -30;

    static SoundLevel fromSettings(const Settings& settings);
    void writeTo(Settings& settings) const;

    [[nodiscard]] bool on() const { return on_; }
    [[nodiscard]] int volumeDb() const { return volumeDb_; }
    // The master gain the output gets: 0 while the sound is off.
    [[nodiscard]] float gain() const;

    void toggle() { on_ = !on_; }
    // One step up (+1) or down (-1), held within 0 … -30 dB.
    void step(int direction);

    // What the notice on screen says after a change: "Sound off",
    // "Sound on", "Volume -6 dB" (with ", sound off" while it is off).
    [[nodiscard]] std::string soundNotice() const;
    [[nodiscard]] std::string volumeNotice() const;

private:
    bool on_ = true;
    int volumeDb_ = 0;
};

}  // namespace app
