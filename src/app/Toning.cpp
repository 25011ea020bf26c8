// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#include "app/Toning.h"

namespace app {

// Matches the stored word exactly against the two non-default ones and keeps nothing between
// calls.
score::Lightning lightningSetting(const Settings& settings) {
    const auto v = settings.get("lightning");
    // An empty optional equals no string, so a missing key falls through to Full.
    if (v == "dim") return score::Lightning::Dim;
    if (v == "off") return score::Lightning::Off;
    return score::Lightning::Full;
}

score::Scares scaresSetting(const Settings& settings) {
    const auto v = settings.get("scares");
    if (v == "edges") return score::Scares::Edges;
    if (v == "sounds") return score::Scares::Sounds;
    return score::Scares::All;
}

}  // namespace app
