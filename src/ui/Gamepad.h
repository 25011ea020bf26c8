// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#pragma once
// The buttons of a gamepad as the event loop sees them, whatever the pad:
// SDL's game-controller layout (a d-pad, four face buttons named by the
// Xbox layout, Start and Back). The left stick's sideways push counts as
// the d-pad's left and right.

namespace ui {

enum class PadButton { None, DpadLeft, DpadRight, DpadUp, DpadDown, A, B, X, Y, Start, Back };

}  // namespace ui
