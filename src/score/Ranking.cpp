// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#include "score/Ranking.h"

#include <utility>

namespace score {

// Orders results and inserts a new one; because the comparison is strict, a result equal to place
// 9 earns no place.
bool ranksAbove(const HighScorePlace& a, const HighScorePlace& b) {
    return a.Level > b.Level || (a.Level == b.Level && a.Points > b.Points);
}

bool earnsPlace(const HighScoreTable& table, const HighScorePlace& result) {
    return ranksAbove(result, table.places.back());
}

// Place 9 is overwritten without a check, so ask earnsPlace first.
void enterResult(HighScoreTable& table, std::vector<std::string>& lines, const HighScorePlace& result,
                 std::string line) {
    auto& places = table.places;
    const std::size_t n = places.size();
    // Pads a shorter list with empty lines, so that every index used below exists.
    lines.resize(n);
    places[n - 1] = result;
    lines[n - 1] = std::move(line);
    // Every pair is compared once, bottom pair first.
    for (std::size_t k = n - 1; k > 0; --k) {
        if (!ranksAbove(places[k], places[k - 1])) continue;
        std::swap(places[k], places[k - 1]);
        std::swap(lines[k], lines[k - 1]);
    }
}

}  // namespace score
