// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

// The gamepad: each button stands for a key of the keyboard, which then does
// what that key does where the player is.

#include "app/AwayPause.h"
#include "app/MainForm.h"
#include "scene/ScreenStates.h"
#include "ui/Keys.h"

namespace app {

int TMainForm::FormPadButton(ui::PadButton button) {
    using ui::PadButton;
    namespace vk = ui::vk;
    // A confirms where Enter does: in the name field, on the OK button and
    // in a message box. Elsewhere it turns the piece.
    const bool confirming = app_.modalOpen() || form_.focused() != nullptr;
    switch (button) {
    case PadButton::DpadLeft: return vk::Left;
    case PadButton::DpadRight: return vk::Right;
    case PadButton::DpadUp: return vk::Up;
    case PadButton::DpadDown:
    case PadButton::B: return vk::Down;
    case PadButton::A: return confirming ? vk::Return : vk::Up;
    case PadButton::Start: return scene::onTitleMenu(s_) ? vk::F1 : vk::P;
    case PadButton::Back: return vk::Escape;
    case PadButton::Y: return vk::F2;
    case PadButton::X:
    case PadButton::None: return 0;
    }
    return 0;
}

void TMainForm::FormPadRemoved() {
    // The player may have tripped over the cable: the game waits for them.
    game::GameContext context = gameContext();
    pauseWhileAway(context);
}

}  // namespace app
