// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#include "app/SoundLevel.h"

#include <algorithm>
#include <cmath>

namespace app {
namespace {
constexpr const char* kSoundKey = "sound";
constexpr const char* kVolumeKey = "volume_db";
}  // namespace

SoundLevel SoundLevel::fromSettings(const Settings& settings) {
    SoundLevel level;
    level.on_ = settings.getBool(kSoundKey, true);
    // A volume between two steps goes to the quieter one.
    const int db = settings.getInt(kVolumeKey, 0, kLowestDb, 0);
    level.volumeDb_ = -((-db + kStepDb - 1) / kStepDb) * kStepDb;
    return level;
}

void SoundLevel::writeTo(Settings& settings) const {
    // Written as README shows it; 1 and 0, as earlier versions wrote it, are
    // read as well.
    settings.set(kSoundKey, on_ ? "on" : "off");
    settings.setInt(kVolumeKey, volumeDb_);
}

float SoundLevel::gain() const {
    if (!on_) return 0.0f;
    return static_cast<float>(std::pow(10.0, volumeDb_ / 20.0));
}

void SoundLevel::step(int direction) {
    volumeDb_ = std::clamp(volumeDb_ + (direction > 0 ? kStepDb : -kStepDb), kLowestDb, 0);
}

std::string SoundLevel::soundNotice() const {
    return on_ ? "Sound on" : "Sound off";
}

std::string SoundLevel::volumeNotice() const {
    std::string text = "Volume " + std::to_string(volumeDb_) + " dB";
    if (!on_) text += ", sound off";
    return text;
}

}  // namespace app
