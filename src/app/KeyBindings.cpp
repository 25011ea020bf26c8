// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#include "app/KeyBindings.h"

#include <algorithm>

#include "app/KeyNames.h"
#include "ui/Keys.h"

namespace app {

namespace {
namespace vk = ui::vk;
using ui::PadButton;

// Holds which key and which pad buttons work each action, and moves that table to and from the
// settings text. A fresh object starts from the defaults; fromSettings then lays the stored lines
// over them, and writeTo puts the table back under the same names. Both lookups scan the actions
// in order, and both bind methods use them to find the action that must give something up. The
// helper below reads one pad line: "a, dpup" gives A and DpadUp, repeats are dropped, a trailing
// comma is harmless, and an empty part between commas empties the result.
std::vector<PadButton> readButtons(std::string_view text) {
    std::vector<PadButton> out;
    while (!text.empty()) {
        const auto comma = text.find(',');
        std::string_view part = text.substr(0, comma);
        text = comma == std::string_view::npos ? std::string_view{} : text.substr(comma + 1);
        while (!part.empty() && part.front() == ' ') part.remove_prefix(1);
        while (!part.empty() && part.back() == ' ') part.remove_suffix(1);
        const PadButton b = padButtonFromName(part);
        if (b == PadButton::None) return {};  // one bad name spoils the line
        if (std::find(out.begin(), out.end(), b) == out.end()) out.push_back(b);
    }
    return out;
}
}  // namespace

std::string actionLabel(Action a) {
    switch (a) {
    case Action::Left: return "Shift left";
    case Action::Right: return "Shift right";
    case Action::Turn: return "Turn";
    case Action::Drop: return "Fast drop";
    case Action::Pause: return "Pause";
    case Action::Back: return "Back to the menu";
    }
    return {};
}

// These words end the settings names, as in "key_left" and "pad_left", for reading and writing
// alike; after a change, lines already stored would no longer be found.
std::string actionWord(Action a) {
    switch (a) {
    case Action::Left: return "left";
    case Action::Right: return "right";
    case Action::Turn: return "turn";
    case Action::Drop: return "drop";
    case Action::Pause: return "pause";
    case Action::Back: return "back";
    }
    return {};
}

// Serves twice: as the default binding, and as the fixed key an action is known by whatever the
// player has bound.
int storedKey(Action a) {
    switch (a) {
    case Action::Left: return vk::Left;
    case Action::Right: return vk::Right;
    case Action::Turn: return vk::Up;
    case Action::Drop: return vk::Down;
    case Action::Pause: return vk::P;
    case Action::Back: return vk::Escape;
    }
    return 0;
}

std::array<int, ActionCount> KeyBindings::defaultKeys() {
    std::array<int, ActionCount> keys{};
    for (Action a : Actions) keys[index(a)] = storedKey(a);
    return keys;
}

std::array<std::vector<PadButton>, ActionCount> KeyBindings::defaultPads() {
    // The rows stand in the order of the Action values, since index() is the position. Within a
    // row the first button matters: it is the one bindPad hands over.
    return {{{PadButton::DpadLeft},
             {PadButton::DpadRight},
             {PadButton::DpadUp, PadButton::A},
             {PadButton::DpadDown, PadButton::B},
             {PadButton::Start},
             {PadButton::Back}}};
}

bool KeyBindings::keptKey(int key) {
    switch (key) {
    case vk::F1:
    case vk::F2:
    case vk::F3:
    case vk::F8:
    case vk::F11:
    case vk::M:
    case vk::OemMinus:
    case vk::OemPlus:
    case vk::Add:
    case vk::Subtract: return true;
    // Zero, which keyFromName returns for an unknown name, counts as kept, so it can never be
    // bound.
    default: return key <= 0;
    }
}

KeyBindings KeyBindings::fromSettings(const Settings& settings) {
    KeyBindings b;
    // Read one by one; a key that two lines name stays with the first and
    // the second keeps its default, unless that too is taken.
    for (Action a : Actions) {
        const auto name = settings.get("key_" + actionWord(a));
        if (!name) continue;
        const int key = keyFromName(*name);
        if (key == 0 || keptKey(key)) continue;
        b.bindKey(a, key);
    }
    for (Action a : Actions) {
        const auto names = settings.get("pad_" + actionWord(a));
        if (!names) continue;
        std::vector<PadButton> buttons = readButtons(*names);
        // An empty or unreadable line leaves the action what it has by now: its defaults, less
        // what an earlier line took.
        if (buttons.empty()) continue;
        // Buttons another action has are taken from it.
        for (Action other : Actions) {
            if (other == a) continue;
            auto& theirs = b.pads_[index(other)];
            // Must run before the move below, which empties the list compared against here. With
            // pad_left=a, Turn loses A and keeps DpadUp.
            std::erase_if(theirs, [&](PadButton x) { return std::count(buttons.begin(), buttons.end(), x) > 0; });
        }
        b.pads_[index(a)] = std::move(buttons);
    }
    return b;
}

void KeyBindings::writeTo(Settings& settings) const {
    for (Action a : Actions) {
        // Appended piece by piece: GCC 12's release build warns falsely
        // (-Wrestrict) on a literal added to a temporary string.
        std::string keyKey = "key_", padKey = "pad_";
        settings.set(keyKey += actionWord(a), keyName(key(a)));
        std::string names;
        for (PadButton x : pad(a)) {
            // The comma goes before every name but the first, so A after DpadUp gives "dpup,a",
            // which readButtons splits again.
            if (!names.empty()) names += ',';
            names += padButtonName(x);
        }
        settings.set(padKey += actionWord(a), names);
    }
}

std::optional<Action> KeyBindings::actionOfKey(int key) const {
    for (Action a : Actions)
        if (keys_[index(a)] == key) return a;
    return std::nullopt;
}

std::optional<Action> KeyBindings::actionOfPad(PadButton b) const {
    for (Action a : Actions) {
        const auto& p = pads_[index(a)];
        if (std::find(p.begin(), p.end(), b) != p.end()) return a;
    }
    return std::nullopt;
}

bool KeyBindings::bindKey(Action a, int key) {
    // A key without a name is refused because writeTo could not store it in a form that reads
    // back.
    if (keptKey(key) || keyName(key).empty()) return false;
    // Done before the action's own slot is overwritten, as its old key is the one handed over.
    // Binding P to Left from the defaults gives Pause the left arrow. A key the action already has
    // passes straight through.
    if (const auto other = actionOfKey(key); other && *other != a) keys_[index(*other)] = keys_[index(a)];
    keys_[index(a)] = key;
    return true;
}

bool KeyBindings::bindPad(Action a, PadButton b) {
    if (b == PadButton::None) return false;
    auto& mine = pads_[index(a)];
    if (const auto other = actionOfPad(b); other && *other != a) {
        auto& theirs = pads_[index(*other)];
        // Read before the list is replaced below; with no button to give, the other action simply
        // loses one and may end with none.
        const PadButton given = mine.empty() ? PadButton::None : mine.front();
        std::erase(theirs, b);
        if (given != PadButton::None && std::find(theirs.begin(), theirs.end(), given) == theirs.end())
            theirs.insert(theirs.begin(), given);
    }
    // The action's further buttons go too. Binding B to Turn from the defaults leaves Turn with B
    // alone and Drop with DpadUp and DpadDown, while A works nothing.
    mine = {b};
    return true;
}

}  // namespace app
