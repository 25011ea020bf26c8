// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

// The game-over beat: when a game ends, the final board stays in view for
// a moment with "Game over" and the game's statistics over it, and takes no
// key, before the high-score table covers it. The game-over cues have
// played already (the tick plays them as it ends the game); the table, its
// cue and the name entry come at the end of the beat, for the level and
// score the game ended with. With the beat off, the table comes at once.

#include "app/MainForm.h"
#include "game/StatisticsLine.h"
#include "scene/Timings.h"
#include "score/Caption.h"

namespace app {

void TMainForm::setUpGameOverBeat() {
    timerBeat_ = &form_.addTimer("TimerBeat", scene::timing::GameOverBeatMs, false);
    timerBeat_->onTimer = [this] { TimerBeatTimer(); };
}

bool TMainForm::gameOverBeatShowing() const { return timerBeat_ && timerBeat_->enabled(); }

void TMainForm::GameOver() {
    updatePlayClock();
    g_.Stats.playedMs = playClock_.ms();
    if (!g_.Aids.gameOverBeat) {
        EndGame();
        return;
    }
    // What EndGame would read now: a row the last piece completes after
    // this counts in the score the name entry takes, not in the level.
    beatLevel_ = score::captionNumber(*s_.LevelText);
    beatPoints_ = score::captionNumber(*s_.Point);
    showStatistics();
    for (ui::Label* l : {s_.Labelgameovershade, s_.Labelgameover, s_.Labelgamestatsshade, s_.Labelgamestats})
        l->show();
    timerBeat_->setEnabled(true);
}

void TMainForm::showStatistics() {
    const std::string line = game::statisticsLine(g_.Stats);
    s_.Labelgamestats->setCaption(line);
    s_.Labelgamestatsshade->setCaption(line);
}

void TMainForm::TimerBeatTimer() {
    timerBeat_->setEnabled(false);
    for (ui::Label* l : {s_.Labelgameovershade, s_.Labelgameover, s_.Labelgamestatsshade, s_.Labelgamestats})
        l->hide();
    EndGame(beatLevel_, beatPoints_);
}

}  // namespace app
