#pragma once
// Reading the high-score table from its file into the table and the list.

#include "scene/Scene.h"
#include "score/HighScoreTable.h"

namespace score {

void loadHighScores(HighScoreTable& table, scene::Scene& s);

}  // namespace score
