// The player's sound keys: M turns all sound off and on, - and + (and the
// keypad's) step the master volume by 3 dB between 0 and -30 dB. Each change
// takes effect at once, shows a notice for about a second in the style of
// the pause notice, and is kept in the settings file for the next start.
// Cues, the music timers and their timing go on exactly as before: only the
// output changes.

#include "app/MainForm.h"
#include "scene/Fonts.h"
#include "ui/Colors.h"
#include "ui/Keys.h"

namespace app {

namespace {
constexpr int kNoticeMs = 1000;
// Below the pause notice, over the middle of the board.
constexpr int kNoticeBelowBoardTop = 105;
}  // namespace

void TMainForm::setUpSoundLevel() {
    soundLevel_ = SoundLevel::fromSettings(settings_);
    audio_.setMasterGain(soundLevel_.gain());
    notice_ = &form_.add<ui::Label>("SoundNotice");
    notice_->setFont(ui::Font{scene::face::Sans, 19, ui::color::White, true, false});
    notice_->setAutoSize(true);
    notice_->setTransparent(true);
    notice_->hide();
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
    notice_->setCaption(notice);
    notice_->setPosition(form_.width() / 2 - notice_->width() / 2, s_.Imageback->top() + kNoticeBelowBoardTop);
    notice_->show();
    // Each change shows its notice for the full second.
    timerNotice_->setEnabled(false);
    timerNotice_->setEnabled(true);
}

void TMainForm::TimerNoticeTimer() {
    timerNotice_->setEnabled(false);
    notice_->hide();
}

}  // namespace app
