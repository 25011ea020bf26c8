// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#pragma once
// Key codes as the handlers see them: the classic virtual-key numbers.

namespace ui::vk {

constexpr int Back = 8;
constexpr int Tab = 9;
constexpr int Return = 13;
constexpr int Shift = 16;
constexpr int Control = 17;
constexpr int Menu = 18;
constexpr int Escape = 27;
constexpr int Space = 32;
constexpr int Prior = 33;
constexpr int Next = 34;
constexpr int End = 35;
constexpr int Home = 36;
constexpr int Left = 37;
constexpr int Up = 38;
constexpr int Right = 39;
constexpr int Down = 40;
constexpr int Insert = 45;
constexpr int Delete = 46;
constexpr int M = 77;
constexpr int H = 72;
constexpr int P = 80;
constexpr int Numpad0 = 96;    // keypad 0 .. 9: 96 .. 105
constexpr int Multiply = 106;  // keypad *
constexpr int Add = 107;       // keypad +
constexpr int Subtract = 109;  // keypad -
constexpr int F1 = 112;
constexpr int F2 = 113;
constexpr int F3 = 114;
constexpr int F8 = 119;
constexpr int F11 = 122;
constexpr int OemPlus = 187;   // the =/+ key (or a + key of its own)
constexpr int OemMinus = 189;  // the -/_ key

}  // namespace ui::vk

namespace ui {

// The modifier keys held with a key.
struct KeyMods {
    bool shift = false;
    bool ctrl = false;
};

}  // namespace ui
