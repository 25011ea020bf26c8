// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#pragma once
// The names of keys and pad buttons as the settings file and the screens
// write them: SDL's key names ("Left", "A", "Keypad 4", "Space") and SDL's
// game-controller button names ("dpleft", "a", "start"). Names are read
// without regard to case.

#include <string>
#include <string_view>

#include "ui/Gamepad.h"

namespace app {

// The key's name; empty for a key that has none here.
std::string keyName(int vk);
// The key a name stands for; 0 for a name that is none.
int keyFromName(std::string_view name);

// "dpleft", "a", …; empty for PadButton::None.
std::string padButtonName(ui::PadButton b);
// PadButton::None for a name that is none.
ui::PadButton padButtonFromName(std::string_view name);
// How the screens show a button: "D-pad left", "A", "Start", …
std::string padButtonLabel(ui::PadButton b);

}  // namespace app
