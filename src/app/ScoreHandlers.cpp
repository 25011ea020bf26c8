// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

// The score pop-up, the ambience and the high-score panel.

#include <optional>
#include <string>
#include <vector>

#include "app/MainForm.h"
#include "scene/CoveredPictures.h"
#include "scene/ScreenStates.h"
#include "scene/Timings.h"
#include "score/Ambience.h"
#include "score/Caption.h"
#include "score/DisplayLine.h"
#include "score/HighScoreFile.h"
#include "score/NameEntry.h"
#include "score/Ranking.h"
#include "score/ScorePopup.h"
#include "ui/Colors.h"
#include "ui/Error.h"
#include "ui/Keys.h"

namespace app {

void TMainForm::TimerScoreTimer() { score::tickScorePopup(s_, g_.ScareEffect, random_, cues_, scares_); }

void TMainForm::TimersndTimer() { score::tickAmbience(s_, random_, cues_, lightning_); }

void TMainForm::EndGame() { EndGame(score::captionNumber(*s_.LevelText), score::captionNumber(*s_.Point)); }

void TMainForm::EndGame(std::int32_t level, std::int32_t points) {
    s_.TimerSpel->setInterval(scene::timing::IdleMs);
    s_.HighPanel->show();
    scene::dropPicturesCoveredBy(s_, *s_.HighPanel);  // the board, under the table
    high_.FinalLevel = level;
    if (score::earnsPlace(high_, {high_.FinalLevel, points})) {
        cues_.replay(scene::Cue::HighScoreSting);
        score::beginNameEntry(s_);
        nameFocusAt_ = app_.clock().now();
    } else {
        form_.setFocus(s_.Buttonok);
        cues_.replay(scene::Cue::TurnRattle);
    }
}

bool TMainForm::nameFieldHoldsBack(int key) const {
    constexpr long long kHoldBackMs = 600;
    return app_.clock().now() - nameFocusAt_ < kHoldBackMs && bindings_.isGameKey(key);
}

void TMainForm::HightextKeyDown(int& key) {
    if (key != ui::vk::Return) return;
    key = 0;
    // The points of a row that the last piece completed after the game
    // ended count; its level does not.
    const std::int32_t points = score::captionNumber(*s_.Point);
    std::vector<std::string> lines = s_.HighList->items();
    score::enterResult(high_, lines, {high_.FinalLevel, points},
                       score::displayLine(high_.FinalLevel, points, s_.Point->caption(), s_.Hightext->text()));
    s_.HighList->setItems(lines);
    app_.paint();  // the new order shows before the file is written

    // A table that cannot be saved stays in memory; the entry is left all
    // the same, so that the player is not stuck without OK and Start.
    // A file that did not load whole is kept aside by the save; the player
    // is told where.
    // The save merges in what another copy of the game saved meanwhile;
    // the list then shows the table as it was written.
    std::optional<std::string> failure;
    std::optional<std::string> kept;
    try {
        kept = score::saveHighScores(high_, lines);
        s_.HighList->setItems(lines);
    } catch (const std::exception& e) {
        failure = e.what();
    }
    score::leaveNameEntry(s_);
    if (failure) throw ui::Error(*failure);
    if (kept) app_.showMessage(score::keptFileNotice(*kept));
}

void TMainForm::ImageHighClick() {
    if (scene::highScoresShown(s_)) {
        hideHighScores();
        return;
    }
    s_.Hightext->setText("");
    s_.HighPanel->show();
    form_.setFocus(s_.Buttonok);
}

void TMainForm::ButtonokClick() {
    hideHighScores();
    if (scene::onTitleMenu(s_)) return;
    s_.TimerSpel->setInterval(scene::timing::IdleMs);
    s_.TimerSpel->setEnabled(false);
    cues_.stop(scene::Cue::GameOverSting);
    cues_.stop(scene::Cue::GameMusic);
    cues_.play(scene::Cue::TitleMusic);
    s_.TimerStartMusic->setEnabled(false);
    showTitleMenu();
}

void TMainForm::TimerHighTimer() {
    for (std::size_t i = 0; i < s_.ranks.size(); ++i) {
        if (s_.ranks[i]->font().color != ui::color::White) continue;
        s_.ranks[i]->setFontColor(ui::color::Grey);
        s_.ranks[(i + 1) % s_.ranks.size()]->setFontColor(ui::color::White);
        return;
    }
}

}  // namespace app
