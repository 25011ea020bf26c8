// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#pragma once
// The name entry of the high-score panel. While it is pending the OK button's
// panel is hidden (so Start is refused) and the menu's High and Quit are
// disabled; the edit field offers "YourName", whole and selected, so typing
// replaces it. A name holds at most MaxNameLength characters.

#include "scene/Scene.h"

namespace score {

inline constexpr const char* OfferedName = "YourName";
inline constexpr int MaxNameLength = 20;

void beginNameEntry(scene::Scene& s);

// The menu works again and OK is shown, enabled and focused.
void leaveNameEntry(scene::Scene& s);

}  // namespace score
