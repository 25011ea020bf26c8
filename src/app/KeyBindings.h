// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#pragma once
// The player's keys and pad buttons for the game's own actions: shift left,
// shift right, turn, fast drop, pause and back to the menu. Kept in the
// settings as key_left … key_back (SDL key names) and pad_left … pad_back
// (SDL game-controller button names, a comma between several); a name that
// does not read, or a key the game keeps for itself, gives the default.
// The defaults are the stored keys: the arrows, P and Esc; on a pad the
// d-pad, A (turn), B (fast drop), Start and Back.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "app/Settings.h"
#include "ui/Gamepad.h"

namespace app {

enum class Action { Left, Right, Turn, Drop, Pause, Back };
inline constexpr int ActionCount = 6;
inline constexpr std::array<Action, ActionCount> Actions{Action::Left, Action::Right, Action::Turn,
                                                          Action::Drop, Action::Pause, Action::Back};

// The action's words on the screens ("Shift left", …), its settings keys'
// ending ("left", …) and the key the game's own handlers know it by.
std::string actionLabel(Action a);
std::string actionWord(Action a);
int storedKey(Action a);

class KeyBindings {
public:
    static KeyBindings fromSettings(const Settings& settings);
    // Writes every key_… and pad_… line.
    void writeTo(Settings& settings) const;

    int key(Action a) const { return keys_[index(a)]; }
    const std::vector<ui::PadButton>& pad(Action a) const { return pads_[index(a)]; }
    std::optional<Action> actionOfKey(int key) const;
    std::optional<Action> actionOfPad(ui::PadButton b) const;
    bool isGameKey(int key) const { return actionOfKey(key).has_value(); }

    // Binds the key to the action; the action that had it gets the
    // action's old key instead (a swap). False for a key the game keeps.
    bool bindKey(Action a, int key);
    // The button alone for the action; the action that had it gets the
    // action's first old button in its place.
    bool bindPad(Action a, ui::PadButton b);
    void restoreDefaults() { *this = KeyBindings{}; }

    // Keys that are never the player's: the title menu's F1, F2, F3, the
    // window's F11, the sound keys M, - and + (and the keypad's), F8.
    static bool keptKey(int key);

    bool operator==(const KeyBindings&) const = default;

private:
    static std::size_t index(Action a) { return static_cast<std::size_t>(a); }
    std::array<int, ActionCount> keys_ = defaultKeys();
    std::array<std::vector<ui::PadButton>, ActionCount> pads_ = defaultPads();
    static std::array<int, ActionCount> defaultKeys();
    static std::array<std::vector<ui::PadButton>, ActionCount> defaultPads();
};

}  // namespace app
