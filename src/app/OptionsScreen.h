// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#pragma once
// The options screen: a panel in the game's look over whatever is on the
// screen, one row for each entry of the table (OptionEntries.h), settings
// on the left and the keys and pad buttons on the right. A focus bar marks
// the row the keyboard and the pad work on:
//   Up / Down ........ the row above or below
//   Left / Right ..... the value before or after
//   Enter / Space .... the next value; a key or button row waits for the
//                      key or button to bind ("Press a key", Esc cancels);
//                      a command row runs it
//   Esc .............. closes (or cancels the waiting)
// and a click on a row focuses it and does what Enter does. Every change is
// written to the settings at once, and onChanged puts it to work.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/KeyBindings.h"
#include "app/OptionEntries.h"
#include "app/Settings.h"
#include "ui/Form.h"
#include "ui/Gamepad.h"
#include "ui/Label.h"
#include "ui/Panel.h"

namespace app {

class OptionsScreen {
public:
    OptionsScreen(ui::Form& form, Settings& settings);

    bool shown() const { return panel_->visible(); }
    void open();
    void close();
    // Centred in the window again (after a size change).
    void place();

    // A key while the screen is shown; false for a key it leaves to the
    // window (the sound keys, F11).
    bool key(int key);
    // A pad button while the screen is shown: true when it was taken; the
    // others come back as the keys they stand for (padKey).
    bool padButton(ui::PadButton button);
    static int padKey(ui::PadButton button);

    // The settings changed; runs after every change.
    std::function<void()> onChanged;
    // A command row chose "help" (the other commands are the screen's own).
    std::function<void()> onHelp;
    std::function<void()> onClosed;

    // For tests and the help page.
    int focus() const { return focus_; }
    const ui::Panel& panel() const { return *panel_; }
    std::string valueText(int row) const;
    const std::string& status() const { return status_->caption(); }
    bool waiting() const { return waiting_.has_value(); }
    // Where row n is on the screen, in the window's coordinates.
    ui::Rect rowRect(int row) const;
    int rowOf(const std::string& settingsKey) const;

private:
    struct Row {
        const OptionEntry* entry;
        ui::Panel* bar;
        ui::Label* name;
        ui::Label* value;
    };
    void build();
    void moveFocus(int by);
    void setFocus(int row);
    void activate();
    void step(int by, bool wrap);
    void set(const std::string& key, const std::string& value);
    void bindings(const std::function<bool(KeyBindings&)>& change);
    void refresh();
    void changed();
    Action actionOf(const OptionEntry& entry) const;

    ui::Form& form_;
    Settings& settings_;
    ui::Panel* panel_ = nullptr;
    ui::Label* status_ = nullptr;
    std::vector<Row> rows_;
    int focus_ = 0;
    std::optional<OptionKind> waiting_;  // Key or Pad: a key or button to bind
};

}  // namespace app
