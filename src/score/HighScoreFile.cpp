#include "score/HighScoreFile.h"

namespace score {

void loadHighScores(HighScoreTable& table, scene::Scene&) {
    // No file yet: nine places of level 1 and score 0 under the stored lines.
    for (auto& p : table.places) p = {1, 0};
}

}  // namespace score
