// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

// Keeping the title music alive.

#include "app/MainForm.h"

namespace app {

void TMainForm::TimerCoolTimer() {
    try {
        cues_.play(scene::Cue::TitleMusic);
    } catch (const std::exception&) {
        keepTitleMusic(false);
        fatalSoundError("Files missing. Reinstall game");
    }
}

void TMainForm::TimerStartMusicTimer() {
    keepTitleMusic(true);
    cues_.play(scene::Cue::TitleMusic);
    s_.TimerStartMusic->setEnabled(false);
}

}  // namespace app
