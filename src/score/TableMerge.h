// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#pragma once
// Two copies of the game share one high-score file: before a save writes,
// the results of this copy that the file does not hold yet join the table
// read from the file, so that a place the other copy saved meanwhile is
// never written over.

#include <string>
#include <vector>

#include "score/HighScoreTable.h"

namespace score {

// Puts every place of ours that the table on disk does not hold (the same
// level, points and stored display line; each place on disk answers for
// one of ours) into that table by the ranking rule, in our order, place 1
// first:
// each enters at place 9 when it beats it and rises past the places it
// ranks above, settling below equal results, so results already there keep
// their order and ours keep theirs. Places that rank below all nine drop
// out. diskLines and ourLines are the display lines, place 1 first.
void mergeResults(HighScoreTable& disk, std::vector<std::string>& diskLines, const HighScoreTable& ours,
                  const std::vector<std::string>& ourLines);

}  // namespace score
