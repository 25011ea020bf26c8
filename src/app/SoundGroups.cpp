// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#include "app/SoundGroups.h"

#include <cmath>

namespace app {

// Turns a group's stored setting into decibels and those into a linear gain, with nullopt standing
// for off throughout.
std::optional<int> groupLevel(const Settings& settings, const SoundGroup& group) {
    const auto value = settings.get(group.key);
    if (value && *value == "off") return std::nullopt;
    const int db = settings.getInt(group.key, 0, GroupLowestDb, 0);
    // Rounds towards the quieter step: -4 gives -((4 + 2) / 3) * 3 = -6.
    return -((-db + GroupStepDb - 1) / GroupStepDb) * GroupStepDb;
}

float groupGain(std::optional<int> db) {
    if (!db) return 0.0f;
    return static_cast<float>(std::pow(10.0, *db / 20.0));
}

}  // namespace app
