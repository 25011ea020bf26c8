// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#include "app/KeyNames.h"

#include <array>
#include <utility>

#include "ui/Keys.h"

namespace app {
namespace {

namespace vk = ui::vk;

// The keys with a name of their own; letters, digits, F-keys and the
// keypad's digits follow a rule.
constexpr std::array<std::pair<int, std::string_view>, 20> Named{{
    {vk::Back, "Backspace"},   {vk::Tab, "Tab"},        {vk::Return, "Return"},  {vk::Escape, "Escape"},
    {vk::Space, "Space"},      {vk::Prior, "PageUp"},   {vk::Next, "PageDown"},  {vk::End, "End"},
    {vk::Home, "Home"},        {vk::Left, "Left"},      {vk::Up, "Up"},          {vk::Right, "Right"},
    {vk::Down, "Down"},        {vk::Insert, "Insert"},  {vk::Delete, "Delete"},  {vk::OemMinus, "-"},
    {vk::OemPlus, "="},        {vk::Add, "Keypad +"},   {vk::Subtract, "Keypad -"}, {vk::Multiply, "Keypad *"},
}};

// Both directions of the pad names read this one table, so a name that is written also reads back.
// PadButton::None has no row, which is why it gives an empty name.
constexpr std::array<std::pair<ui::PadButton, std::string_view>, 10> PadNames{{
    {ui::PadButton::DpadLeft, "dpleft"},
    {ui::PadButton::DpadRight, "dpright"},
    {ui::PadButton::DpadUp, "dpup"},
    {ui::PadButton::DpadDown, "dpdown"},
    {ui::PadButton::A, "a"},
    {ui::PadButton::B, "b"},
    {ui::PadButton::X, "x"},
    {ui::PadButton::Y, "y"},
    {ui::PadButton::Start, "start"},
    {ui::PadButton::Back, "back"},
}};

// Only A to Z are folded, whatever the locale; other characters must match exactly. Spaces count
// as well, so callers trim first where they want to allow them.
bool sameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        // The arithmetic is done in int, hence the cast back: 'Q' is 16 past 'A', and 16 past 'a'
        // is 'q'.
        auto low = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        if (low(a[i]) != low(b[i])) return false;
    }
    return true;
}

// "F" and 5 give "F5". Appended in two steps: GCC 12's release build warns
// falsely (-Wrestrict) on a literal added to a temporary string.
std::string numbered(const char* prefix, int n) {
    std::string name = prefix;
    name += std::to_string(n);
    return name;
}

}  // namespace

// Tries the ranges that follow a rule first, then the table. Letter and digit keys have their
// character's own code, so the code is the name.
std::string keyName(int key) {
    if ((key >= 'A' && key <= 'Z') || (key >= '0' && key <= '9')) return std::string(1, static_cast<char>(key));
    // Twelve keys in a row from F1: an offset of 4 gives "F5", the last offset, 11, gives "F12".
    if (key >= vk::F1 && key <= vk::F1 + 11) return numbered("F", key - vk::F1 + 1);
    if (key >= vk::Numpad0 && key <= vk::Numpad0 + 9) return numbered("Keypad ", key - vk::Numpad0);
    for (const auto& [k, name] : Named)
        if (k == key) return std::string(name);
    return {};
}

int keyFromName(std::string_view name) {
    if (name.empty()) return 0;
    // Searches by asking keyName for each code, so the two cannot drift apart and a new name needs
    // adding in one place only. Codes from 256 up are not tried, so a key there would be written
    // but not read back. If two codes shared a name, the lower would win.
    for (int key = 1; key < 256; ++key) {
        const std::string n = keyName(key);
        if (!n.empty() && sameName(n, name)) return key;
    }
    return 0;
}

std::string padButtonName(ui::PadButton b) {
    for (const auto& [button, name] : PadNames)
        if (button == b) return std::string(name);
    return {};
}

// An empty name matches no row and gives None, which readButtons takes as a reason to drop the
// whole line.
ui::PadButton padButtonFromName(std::string_view name) {
    for (const auto& [button, n] : PadNames)
        if (sameName(n, name)) return button;
    return ui::PadButton::None;
}

// Separate from the table's names: wording here can change without touching stored settings, and
// these labels are not meant to be read back, as "D-pad left" is not "dpleft".
std::string padButtonLabel(ui::PadButton b) {
    switch (b) {
    case ui::PadButton::DpadLeft: return "D-pad left";
    case ui::PadButton::DpadRight: return "D-pad right";
    case ui::PadButton::DpadUp: return "D-pad up";
    case ui::PadButton::DpadDown: return "D-pad down";
    case ui::PadButton::A: return "A";
    case ui::PadButton::B: return "B";
    case ui::PadButton::X: return "X";
    case ui::PadButton::Y: return "Y";
    case ui::PadButton::Start: return "Start";
    case ui::PadButton::Back: return "Back";
    case ui::PadButton::None: return {};
    }
    return {};
}

}  // namespace app
