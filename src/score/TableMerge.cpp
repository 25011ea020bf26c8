// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#include "score/TableMerge.h"

#include <array>

#include "score/DisplayLine.h"
#include "score/Ranking.h"

namespace score {

// Works in two passes: the first pairs our places with equal ones on disk and leaves the table
// alone, the second enters those left over. Entering during the first pass would shift the places
// that matched refers to.
void mergeResults(HighScoreTable& disk, std::vector<std::string>& diskLines, const HighScoreTable& ours,
                  const std::vector<std::string>& ourLines) {
    const std::size_t n = disk.places.size();
    diskLines.resize(n);
    // Which places on disk have already answered for one of ours.
    std::array<bool, 9> matched{};
    std::vector<std::size_t> missing;
    for (std::size_t i = 0; i < ours.places.size(); ++i) {
        const HighScorePlace& p = ours.places[i];
        const std::string line = storedLine(i < ourLines.size() ? ourLines[i] : std::string());
        bool found = false;
        for (std::size_t k = 0; k < n && !found; ++k) {
            const HighScorePlace& q = disk.places[k];
            // A place on disk is used up once paired: if we hold the same result twice and the
            // disk once, the second copy goes to missing.
            if (matched[k] || q.Level != p.Level || q.Points != p.Points || diskLines[k] != line) continue;
            matched[k] = found = true;
        }
        if (!found) missing.push_back(i);
    }
    for (const std::size_t i : missing) {
        const HighScorePlace& p = ours.places[i];
        // Tested against the table as earlier entries have left it.
        if (!earnsPlace(disk, p)) continue;
        enterResult(disk, diskLines, p, storedLine(i < ourLines.size() ? ourLines[i] : std::string()));
    }
}

}  // namespace score
