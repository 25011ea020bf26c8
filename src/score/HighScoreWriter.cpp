// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#include <filesystem>
#include <string>

#include "files/DurableReplace.h"
#include "files/KeepAside.h"
#include "score/DisplayLine.h"
#include "score/HighScoreFile.h"
#include "ui/Error.h"

namespace score {

std::string formatHighScores(const HighScoreTable& table, const std::vector<std::string>& lines) {
    std::string out;
    for (const auto& p : table.places) {
        out += std::to_string(p.Level) + "\r\n";
        out += std::to_string(p.Points) + "\r\n";
    }
    for (std::size_t i = 0; i < table.places.size(); ++i) {
        if (i < lines.size()) out += storedLine(lines[i]);
        out += "\r\n";
    }
    return out;
}

std::optional<std::string> saveHighScores(HighScoreTable& table, const std::vector<std::string>& lines) {
    std::optional<std::string> kept;
    if (table.KeepFileBeforeSave) {
        // A failure here throws before anything is written: the old file stays.
        kept = files::keepAside(HighScoreFileName, KeptFileMarker);
        if (kept) kept = std::filesystem::absolute(*kept).string();
        table.KeepFileBeforeSave = false;
    }
    try {
        files::replaceFileAtomically(HighScoreFileName, formatHighScores(table, lines), HighScoreTempName);
    } catch (const ui::Error& e) {
        if (!kept) throw;
        throw ui::Error(std::string(e.what()) + ". " + keptFileNotice(*kept));
    }
    return kept;
}

std::string keptFileNotice(const std::string& keptPath) {
    return std::string("The old ") + HighScoreFileName + ", which could not be read whole, is kept as " + keptPath +
           ".";
}

}  // namespace score
