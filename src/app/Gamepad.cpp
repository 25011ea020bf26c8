// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

// The gamepad: each button stands for a key of the keyboard, which then does
// what that key does where the player is; a game action's button stands for
// the key the player bound to that action.

#include "app/AwayPause.h"
#include "app/MainForm.h"
#include "scene/ScreenStates.h"
#include "ui/Keys.h"

namespace app {

int TMainForm::FormPadButton(ui::PadButton button) {
    using ui::PadButton;
    namespace vk = ui::vk;
    // A confirms where Enter does: in the name field, on the OK button and
    // in a message box.
    const bool confirming = app_.modalOpen() || form_.focused() != nullptr;
    if (button == PadButton::A && confirming) return vk::Return;
    // The options screen: the d-pad, A, and B or Back to close; a button
    // it waits for is bound there.
    if (help_->shown() && !confirming) {
        help_->padButton(button);
        return 0;
    }
    if (options_->shown() && !confirming) {
        if (options_->padButton(button)) return 0;
        return OptionsScreen::padKey(button);
    }
    // The title menu's buttons are fixed: Start plays, Y shows the high
    // scores, X the options, Back quits; the d-pad moves the focus over its
    // entries and A chooses one.
    if (scene::onTitleMenu(s_) && !confirming) {
        switch (button) {
        case PadButton::Start: return vk::F1;
        case PadButton::Y: return vk::F2;
        case PadButton::X: return vk::F3;
        case PadButton::Back: return vk::Escape;
        case PadButton::DpadUp: return vk::Up;
        case PadButton::DpadDown: return vk::Down;
        case PadButton::A: return vk::Return;
        default: return 0;
        }
    }
    // Elsewhere each button stands for the key of its action, as the player
    // bound both; Y, when it is no action's, for F2 as before.
    if (const auto action = bindings_.actionOfPad(button)) return bindings_.key(*action);
    return button == PadButton::Y ? vk::F2 : 0;
}

void TMainForm::FormPadRemoved() {
    // The player may have tripped over the cable: the game waits for them.
    game::GameContext context = gameContext();
    pauseWhileAway(context);
    updatePlayClock();
}

}  // namespace app
