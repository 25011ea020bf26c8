// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#pragma once
// The smallest window the screen work is laid out for. A window is never
// opened smaller, whether the size was kept from an earlier run or typed
// into the settings by hand.

namespace ui {

struct WindowSize {
    int w = 0;
    int h = 0;
};

inline constexpr WindowSize MinimumWindow{640, 384};

}  // namespace ui
