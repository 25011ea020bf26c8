// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#include "app/PlayAidSettings.h"

namespace app {

// Each fallback is read from a default-constructed PlayAids, so a changed default there reaches
// missing keys without an edit here; a new aid needs a line both here and in writePlayAids.
game::PlayAids playAidsFrom(const Settings& settings) {
    const game::PlayAids defaults;
    game::PlayAids aids;
    aids.preview = settings.getBool(PreviewKey, defaults.preview);
    aids.ghost = settings.getBool(GhostKey, defaults.ghost);
    aids.startLevel =
        settings.getInt(StartLevelKey, defaults.startLevel, game::LowestStartLevel, game::HighestStartLevel);
    aids.gameOverBeat = settings.getBool(GameOverBeatKey, defaults.gameOverBeat);
    return aids;
}

void writePlayAids(Settings& settings, const game::PlayAids& aids) {
    const auto onOff = [](bool v) { return v ? "on" : "off"; };
    settings.set(PreviewKey, onOff(aids.preview));
    settings.set(GhostKey, onOff(aids.ghost));
    // No bounds are passed here, unlike in playAidsFrom, which gives the lowest and highest start
    // level when it reads this key back.
    settings.setInt(StartLevelKey, aids.startLevel);
    settings.set(GameOverBeatKey, onOff(aids.gameOverBeat));
}

}  // namespace app
