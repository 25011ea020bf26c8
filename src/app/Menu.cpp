// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

// The title menu: its keys, Start and Quit.

#include "app/MainForm.h"
#include "scene/CoveredPictures.h"
#include "scene/ScreenStates.h"
#include "scene/Timings.h"
#include "ui/Keys.h"

namespace app {

void TMainForm::FormKeyDown(int key) {
    // The final board is held for its moment: a held key cannot skip it.
    if (gameOverBeatShowing()) return;
    if (key == ui::vk::F8) return;
    // The help page and the options screen take their keys first; the
    // sound keys still work while they show, nothing of the game does.
    if (help_->shown()) {
        if (!help_->key(key)) FormSoundKey(key);
        return;
    }
    if (options_->shown()) {
        if (!options_->key(key)) FormSoundKey(key);
        return;
    }
    if (FormSoundKey(key)) return;
    if (key == ui::vk::F3 && (scene::onTitleMenu(s_) || scene::paused(s_))) {
        ImageOptionsClick();
        return;
    }
    if (scene::onTitleMenu(s_) && titleMenuKey(key)) return;
    if (key == ui::vk::F1 && scene::onTitleMenu(s_)) {
        ImageStartClick();
        return;
    }
    if (key == ui::vk::F2 && scene::onTitleMenu(s_)) {
        ImageHighClick();
        return;
    }
    // Esc always leaves the title menu; elsewhere the player's back key
    // does (Esc unless they chose another).
    if (key == ui::vk::Escape && scene::onTitleMenu(s_)) {
        ImageQuitClick();
        return;
    }
    gameKeys(key);
}

void TMainForm::ImageStartClick() {
    if (scene::nameEntryPending(s_)) return;
    s_.PanelIntro->hide();
    // The title picture is not seen during a game: its pixels unpack again
    // when the title menu comes back.
    s_.Img0->dropPixels();
    cues_.stop(scene::Cue::GameOverSting);
    cues_.stop(scene::Cue::TitleMusic);
    s_.TimerSpel->setInterval(g_.FallInterval);
    cues_.play(scene::Cue::StartToll);
    keepTitleMusic(false);
    s_.TimerStartMusic->setEnabled(false);
    hideHighScores();
    NewGame();
    s_.TimerSpel->setEnabled(true);
    playClock_.restart(app_.clock().now(), true);
}

void TMainForm::ImageQuitClick() {
    s_.TimerSpel->setInterval(scene::timing::IdleMs);
    s_.TimerSpel->setEnabled(false);
    cues_.stop(scene::Cue::GameMusic);
    cues_.play(scene::Cue::TitleMusic);
    s_.TimerStartMusic->setEnabled(true);
    if (scene::onTitleMenu(s_))
        form_.close();
    else
        showTitleMenu();
}

void TMainForm::showTitleMenu() {
    s_.PanelIntro->show();
    scene::dropPicturesCoveredBy(s_, *s_.PanelIntro);  // the board and its scene, under the menu
}

void TMainForm::hideHighScores() {
    s_.HighPanel->hide();
    s_.Imagehighscore->dropPixels();
}

}  // namespace app
