// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#pragma once
// The play aids in the settings file: preview=on|off, ghost=on|off,
// start_level=1 .. 20, game_over_beat=on|off. A key that is missing or does
// not read keeps its default (all off, level 1, the game-over beat on).

#include "app/Settings.h"
#include "game/PlayAids.h"

namespace app {

inline constexpr const char* PreviewKey = "preview";
inline constexpr const char* GhostKey = "ghost";
inline constexpr const char* StartLevelKey = "start_level";
inline constexpr const char* GameOverBeatKey = "game_over_beat";

game::PlayAids playAidsFrom(const Settings& settings);
// Writes all four keys, the toggles as "on" and "off".
void writePlayAids(Settings& settings, const game::PlayAids& aids);

}  // namespace app
