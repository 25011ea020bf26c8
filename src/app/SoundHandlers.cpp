// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

// The player's sound keys: M turns all sound off and on, - and + (and the
// keypad's) step the master volume by 3 dB between 0 and -30 dB. Each change
// takes effect at once, shows a notice for about a second (white on the
// black of the window's margin, in the pause notice's letters), and is kept
// in the settings file for the next start.
// Cues, the music timers and their timing go on exactly as before: only the
// output changes.

#include <algorithm>

#include "app/MainForm.h"
#include "scene/Fonts.h"
#include "ui/Colors.h"
#include "ui/Keys.h"

namespace app {

namespace {
constexpr int kNoticeMs = 1000;
// Centred in the black margin above the picture, where there is one.
constexpr int kNoticeAbovePicture = 44;
constexpr int kNoticePadding = 8;
}  // namespace

void TMainForm::setUpSoundLevel() {
    soundLevel_ = SoundLevel::fromSettings(settings_);
    audio_.setMasterGain(soundLevel_.gain());
    // A child window of its own, so that it shows over the title menu's
    // and the board's panels, which are windows too.
    notice_ = &form_.add<ui::Panel>("SoundNotice");
    notice_->setColor(ui::color::Black);
    notice_->hide();
    noticeText_ = &notice_->add<ui::Label>("SoundNoticeText");
    noticeText_->setFont(ui::Font{scene::face::Sans, 19, ui::color::White, true, false});
    noticeText_->setAutoSize(true);
    noticeText_->setTransparent(true);
    noticeText_->setPosition(kNoticePadding, kNoticePadding / 2);
    timerNotice_ = &form_.addTimer("TimerNotice", kNoticeMs, false);
    timerNotice_->onTimer = [this] { TimerNoticeTimer(); };
}

bool TMainForm::FormSoundKey(int key) {
    switch (key) {
    case ui::vk::M:
        soundLevel_.toggle();
        soundLevelChanged(soundLevel_.soundNotice());
        return true;
    case ui::vk::OemMinus:
    case ui::vk::Subtract:
        soundLevel_.step(-1);
        soundLevelChanged(soundLevel_.volumeNotice());
        return true;
    case ui::vk::OemPlus:
    case ui::vk::Add:
        soundLevel_.step(+1);
        soundLevelChanged(soundLevel_.volumeNotice());
        return true;
    default:
        return false;
    }
}

void TMainForm::soundLevelChanged(const std::string& notice) {
    audio_.setMasterGain(soundLevel_.gain());
    soundLevel_.writeTo(settings_);
    (void)settings_.save();  // not kept is no reason to stop the game
    showNotice(notice, kNoticeMs);
}

void TMainForm::showNotice(const std::string& text, int ms) {
    noticeText_->setCaption(text);
    const int w = noticeText_->width() + 2 * kNoticePadding;
    const int h = noticeText_->height() + kNoticePadding;
    notice_->setBounds(form_.width() / 2 - w / 2, std::max(0, s_.Imageback->top() - kNoticeAbovePicture), w, h);
    notice_->show();
    // Each notice shows for its full time from the last change.
    timerNotice_->setEnabled(false);
    timerNotice_->setInterval(ms);
    timerNotice_->setEnabled(true);
}

void TMainForm::firstStartWord() {
    constexpr int kFirstStartMs = 6000;
    if (settings_.path().empty() || settings_.fileExisted()) return;
    showNotice("Flashing lightning and sudden scares \x97 Options (F3) can tone them down", kFirstStartMs);
    (void)settings_.save();  // from now on there is a settings file
}

void TMainForm::TimerNoticeTimer() {
    timerNotice_->setEnabled(false);
    notice_->hide();
}

}  // namespace app
