// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#include "app/OptionEntries.h"

#include <algorithm>
#include <charconv>
#include <optional>

#include "app/KeyBindings.h"
#include "app/PlayAidSettings.h"
#include "app/Settings.h"
#include "app/SoundGroups.h"

namespace app {

// Builds the fixed table behind the options screen and works out which of an entry's values the
// settings stand for. optionEntries() makes the table once, on first use; optionValue() turns
// stored text into a value from the entry's own list, so a caller can find it there. The first
// value of a list doubles as the default, so reordering a list changes the default. numbers()
// counts towards hi in either direction and stops before passing it.
std::vector<std::string> numbers(int lo, int hi, int step) {
    std::vector<std::string> out;
    // A zero step would never reach hi and could loop without end, so it gives an empty list.
    if (step == 0) return out;
    if (step > 0)
        for (int n = lo; n <= hi; n += step) out.push_back(std::to_string(n));
    else
        for (int n = lo; n >= hi; n += step) out.push_back(std::to_string(n));
    return out;
}

namespace {

// The last value, "off", is no number: optionValue() matches it by its text and skips it when it
// looks for the nearest number.
std::vector<std::string> groupValues() {
    std::vector<std::string> v = numbers(0, GroupLowestDb, -GroupStepDb);
    v.push_back("off");
    return v;
}

std::vector<OptionEntry> makeEntries() {
    std::vector<OptionEntry> e{
        {"Sound", OptionKind::Toggle, "sound", {"on", "off"}, {}},
        {"Volume (dB)", OptionKind::Number, "volume_db", numbers(0, -30, -3), {}},
    };
    for (const SoundGroup& g : SoundGroups)
        e.push_back({std::string(g.label) + " (dB)", OptionKind::Choice, g.key, groupValues(), {}});
    e.push_back({"Window", OptionKind::Choice, "window", {"fullscreen", "windowed"}, {}});
    e.push_back({"Picture", OptionKind::Choice, "picture", {"margins", "fill", "actual"}, {}});
    e.push_back({"Lightning", OptionKind::Choice, "lightning", {"full", "dim", "off"}, {}});
    // The second list pairs with the first by position: "edges" is stored, "edges only" is shown.
    e.push_back({"Scares", OptionKind::Choice, "scares", {"all", "edges", "sounds"}, {"all", "edges only", "sounds only"}});
    // The play aids, before the keys.
    e.push_back({"Next piece", OptionKind::Toggle, PreviewKey, {"off", "on"}, {}});
    e.push_back({"Ghost piece", OptionKind::Toggle, GhostKey, {"off", "on"}, {}});
    e.push_back({"Starting level", OptionKind::Number, StartLevelKey,
                 numbers(game::LowestStartLevel, game::HighestStartLevel), {}});
    e.push_back({"Game-over pause", OptionKind::Toggle, GameOverBeatKey, {"on", "off"}, {}});
    // The key entries must all come before the pad entries: the screen adds its Pad heading once
    // ActionCount key rows are laid out. OptionsScreen::actionOf() matches these prefixes.
    for (Action a : Actions) e.push_back({actionLabel(a), OptionKind::Key, "key_" + actionWord(a), {}, {}});
    for (Action a : Actions) e.push_back({actionLabel(a), OptionKind::Pad, "pad_" + actionWord(a), {}, {}});
    e.push_back({"Help", OptionKind::Command, "help", {}, {}});
    e.push_back({"Restore the default keys", OptionKind::Command, "defaults", {}, {}});
    e.push_back({"Close", OptionKind::Command, "close", {}, {}});
    return e;
}

}  // namespace

// The table stays unchanged once made, so the pointers to entries that OptionsScreen keeps in its
// rows remain valid.
const std::vector<OptionEntry>& optionEntries() {
    static const std::vector<OptionEntry> entries = makeEntries();
    return entries;
}

std::string optionValue(const Settings& settings, const OptionEntry& entry) {
    if (entry.values.empty()) return {};
    if (entry.kind == OptionKind::Toggle) {
        const bool onFirst = entry.values.front() == "on";
        return settings.getBool(entry.key, onFirst) ? "on" : "off";
    }
    const auto v = settings.get(entry.key);
    if (!v) return entry.values.front();
    if (std::find(entry.values.begin(), entry.values.end(), *v) != entry.values.end()) return *v;
    // A number between two of the values stands for the one below it, as
    // the game reads it (-7 dB plays at -9); outside them, the default.
    const auto number = [](const std::string& text) -> std::optional<int> {
        int n = 0;
        const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
        // Text left over after the digits rejects the whole value: "-9dB" is no number.
        if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
        return n;
    };
    const auto wanted = number(*v);
    std::optional<int> below, lowest, highest;
    std::string chosen;
    for (const std::string& value : entry.values) {
        const auto n = number(value);
        if (!n) continue;
        lowest = lowest ? std::min(*lowest, *n) : *n;
        highest = highest ? std::max(*highest, *n) : *n;
        if (wanted && *n <= *wanted && (!below || *n > *below)) {
            below = n;
            chosen = value;
        }
    }
    // For the volume, -40 has no value below it and 5 is above the highest, so both give "0"; an
    // unknown word ends here too.
    if (!wanted || !below || *wanted > *highest || *wanted < *lowest) return entry.values.front();
    return chosen;
}

}  // namespace app
