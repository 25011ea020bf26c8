// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#pragma once
// Every entry of the options screen, in the order it shows them: what the
// entry is called, what kind it is, the settings key it changes and the
// values it goes through (the default first). The screen is built from
// this table alone; an entry added here shows, is worked by keyboard, mouse
// and pad, and is kept in the settings file with no other change, and the
// code that uses the setting reads it from the settings after each change
// (TMainForm::applySettings).

#include <string>
#include <vector>

namespace app {

enum class OptionKind {
    Toggle,   // on / off: values {"on", "off"} or {"off", "on"}, the default first
    Choice,   // one of its values
    Number,   // one of its values, numbers in order (numbers() makes them); no wrapping
    Key,      // a game action's key: key_left … key_back
    Pad,      // a game action's pad buttons: pad_left … pad_back
    Command,  // a line that does something: "help", "defaults", "close"
};

struct OptionEntry {
    std::string label;
    OptionKind kind;
    std::string key;                  // the settings key; the command for a Command
    std::vector<std::string> values;  // as written in the file, the default first
    std::vector<std::string> shown;   // the words shown for each value; empty: the values themselves
};

// lo, lo + step, … up to hi, as text.
std::vector<std::string> numbers(int lo, int hi, int step = 1);

// The whole table.
const std::vector<OptionEntry>& optionEntries();

// The entry's value from what the settings hold: its default when they
// hold none of its values. Key and Pad entries have no value here.
class Settings;
std::string optionValue(const Settings& settings, const OptionEntry& entry);

}  // namespace app
