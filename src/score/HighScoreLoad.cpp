#include "score/FileAccess.h"
#include "score/HighScoreFile.h"

namespace score {

namespace {
// A proper file is a few hundred bytes; this keeps a stray huge file from
// filling the memory.
constexpr std::size_t MaxFileBytes = 1 << 20;
}  // namespace

void loadHighScores(HighScoreTable& table, scene::Scene& s) {
    const auto text = readFile(HighScoreFileName, MaxFileBytes);
    if (!text) {
        for (auto& p : table.places) p = {1, 0};
        return;
    }
    const auto display = readHighScores(*text, table);
    s.HighList->setItems({display.begin(), display.end()});
}

}  // namespace score
