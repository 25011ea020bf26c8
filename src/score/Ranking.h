// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#pragma once
// How results rank in the high-score table, and how a new one takes its place.

#include <string>
#include <vector>

#include "score/HighScoreTable.h"

namespace score {

// A ranks above b: a higher level, or the same level and more points.
// Equal results do not rank above each other.
bool ranksAbove(const HighScorePlace& a, const HighScorePlace& b);

// The result beats the ninth place.
bool earnsPlace(const HighScoreTable& table, const HighScorePlace& result);

// Puts the result with its display line into place 9 and lets it rise in one
// pass from the bottom up, each place swapping with the one above while it
// ranks above it; lines are the display lines, place 1 first, and move with
// their places. The result settles just below the last place that is not
// lower than it; the former place 9 is gone.
void enterResult(HighScoreTable& table, std::vector<std::string>& lines, const HighScorePlace& result,
                 std::string line);

}  // namespace score
