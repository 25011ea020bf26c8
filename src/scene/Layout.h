// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#pragma once
// The layout pass: centres the title menu, the background, the board and the
// high-score panel on a window of W x H, places the labels relative to the
// background and the hot spots relative to the title picture, and hides the
// side panel. It keeps no state.

#include "scene/Scene.h"

namespace scene {

// Halves toward zero; each operand is halved on its own before subtracting.
constexpr int half(int x) { return x / 2; }

void layOut(Scene& s, int W, int H);

}  // namespace scene
