// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#include <string>

#include "score/DisplayLine.h"
#include "score/HighScoreFile.h"

namespace score {

// Turns the table into the file's text, all the numbers first and then the display lines, in the
// order readHighScores takes them back.
std::string formatHighScores(const HighScoreTable& table, const std::vector<std::string>& lines) {
    std::string out;
    for (const auto& p : table.places) {
        out += std::to_string(p.Level) + "\r\n";
        out += std::to_string(p.Points) + "\r\n";
    }
    for (std::size_t i = 0; i < table.places.size(); ++i) {
        // A missing display line still gets its CR LF, so the line count stays fixed.
        if (i < lines.size()) out += storedLine(lines[i]);
        out += "\r\n";
    }
    return out;
}

}  // namespace score
