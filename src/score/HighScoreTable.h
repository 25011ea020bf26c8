// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#pragma once
// The nine best results, ranked by level, then points. The display lines
// live in the list component of the high-score panel.

#include <array>
#include <cstdint>

namespace score {

struct HighScorePlace {
    std::int32_t Level = 0;
    std::int32_t Points = 0;
};

struct HighScoreTable {
    std::array<HighScorePlace, 9> places{};  // place 1 is places[0]
    std::int32_t FinalLevel = 0;
    // Set while the file on disk is one that did not load whole (damaged,
    // unreadable, not a regular file, too long): the first save keeps it
    // aside before replacing it, so that nothing a player had is lost.
    bool KeepFileBeforeSave = false;
};

}  // namespace score
