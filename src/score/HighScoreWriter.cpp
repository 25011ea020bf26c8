#include <string>

#include "score/DisplayLine.h"
#include "score/FileAccess.h"
#include "score/HighScoreFile.h"

namespace score {

std::string formatHighScores(const HighScoreTable& table, const std::vector<std::string>& lines) {
    std::string out;
    for (const auto& p : table.places) {
        out += std::to_string(p.Level) + "\r\n";
        out += std::to_string(p.Points) + "\r\n";
    }
    for (std::size_t i = 0; i < table.places.size(); ++i) {
        if (i < lines.size()) out += singleLine(lines[i]);
        out += "\r\n";
    }
    return out;
}

void saveHighScores(const HighScoreTable& table, const std::vector<std::string>& lines) {
    writeFileDurably(HighScoreTempName, formatHighScores(table, lines));
    replaceFile(HighScoreTempName, HighScoreFileName);
}

}  // namespace score
