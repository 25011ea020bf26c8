// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

// The options screen, opened from the title menu (F3, its fourth entry, the
// pad's X) and from a paused game (F3); the help page, from the options and
// by H on the title menu; and the title menu worked by keys:
// Up and Down move a frame over its four entries, Enter or Space chooses
// the framed one. The frame shows from the first Up or Down.

#include "app/MainForm.h"
#include "app/SoundLevel.h"
#include "app/ScreenLook.h"
#include "scene/ScreenStates.h"
#include "ui/Keys.h"

namespace app {

namespace {
constexpr int kFrameLine = 3;
// The options' entry under the Exit entry, as painted on the title picture.
constexpr int kOptionsBelowQuitX = 25;
constexpr int kOptionsBelowQuitY = 90;
constexpr int kOptionsW = 350;
constexpr int kOptionsH = 76;
}  // namespace

void TMainForm::setUpOptions() {
    imageOptions_ = &s_.PanelIntro->add<ui::Image>("ImageOptions");
    imageOptions_->setBounds(s_.ImageQuit->left() + kOptionsBelowQuitX, s_.ImageQuit->top() + kOptionsBelowQuitY,
                             kOptionsW, kOptionsH);
    imageOptions_->setCursor(ui::Cursor::Hand);
    imageOptions_->onClick = [this] { ImageOptionsClick(); };
    for (std::size_t i = 0; i < titleFocusFrame_.size(); ++i) {
        ui::Panel& line = s_.PanelIntro->add<ui::Panel>("TitleFocus" + std::to_string(i));
        line.setColor(look::Blood);
        line.hide();
        titleFocusFrame_[i] = &line;
    }
    options_ = std::make_unique<OptionsScreen>(form_, settings_);
    options_->onChanged = [this] { optionsChanged(); };
    options_->onClosed = [this] { optionsClosed(); };
    help_ = std::make_unique<HelpScreen>(form_, s_);
    options_->onHelp = [this] { help_->open(bindings_); };
    placeTitleFocus();
}

void TMainForm::ImageOptionsClick() {
    if (scene::nameEntryPending(s_) && !scene::onTitleMenu(s_)) return;
    options_->open();
}

void TMainForm::optionsChanged() {
    applySettings();
    soundLevel_ = SoundLevel::fromSettings(settings_);
    audio_.setMasterGain(soundLevel_.gain());
    const bool fullscreen = settings_.get("window").value_or("fullscreen") != "windowed";
    if (fullscreen != app_.windowPlacement().fullscreen) {
        playerResizing_ = true;
        ToggleWindowMode();
        playerResizing_ = false;
    }
}

void TMainForm::optionsClosed() {}

bool TMainForm::titleMenuKey(int key) {
    switch (key) {
    case ui::vk::Up: moveTitleFocus(-1); return true;
    case ui::vk::Down: moveTitleFocus(+1); return true;
    case ui::vk::Return:
    case ui::vk::Space:
        // A key held from the screen before (the OK button's Enter) chooses
        // nothing; the first press shows where the focus is, then it chooses.
        if (form_.keyRepeating()) return true;
        if (!titleFocusShown()) {
            moveTitleFocus(0);
            return true;
        }
        switch (titleFocus_) {
        case 0: ImageStartClick(); break;
        case 1: ImageHighClick(); break;
        case 2: ImageQuitClick(); break;
        default: ImageOptionsClick(); break;
        }
        return true;
    case ui::vk::H: help_->open(bindings_); return true;
    default: return false;
    }
}

void TMainForm::moveTitleFocus(int by) {
    // The first Up or Down shows the frame where it is.
    if (titleFocusShown()) titleFocus_ = (titleFocus_ + by + 4) % 4;
    for (ui::Panel* line : titleFocusFrame_) line->show();
    placeTitleFocus();
}

void TMainForm::placeTitleFocus() {
    const ui::Image* spots[] = {s_.ImageStart, s_.ImageHigh, s_.ImageQuit, imageOptions_};
    imageOptions_->setPosition(s_.ImageQuit->left() + kOptionsBelowQuitX, s_.ImageQuit->top() + kOptionsBelowQuitY);
    const ui::Image& at = *spots[titleFocus_];
    const int x = at.left() + 8, y = at.top() + 6, w = at.width() - 16, h = at.height() - 12;
    titleFocusFrame_[0]->setBounds(x, y, w, kFrameLine);
    titleFocusFrame_[1]->setBounds(x, y + h - kFrameLine, w, kFrameLine);
    titleFocusFrame_[2]->setBounds(x, y, kFrameLine, h);
    titleFocusFrame_[3]->setBounds(x + w - kFrameLine, y, kFrameLine, h);
}

}  // namespace app
