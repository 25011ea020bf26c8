// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#pragma once
// The help page: the keys and pad buttons as the player has bound them
// now, the keys the game keeps, each special block with its picture and
// what the cloud bonus does to it, and the scoring. Its one entry, Close,
// has the focus: Esc, Enter, Space or H, a click on it, or the pad's A, B
// or Back close the page.

#include <functional>
#include <vector>

#include "app/KeyBindings.h"
#include "scene/Scene.h"
#include "ui/Form.h"
#include "ui/Gamepad.h"
#include "ui/Label.h"
#include "ui/Panel.h"

namespace app {

class HelpScreen {
public:
    HelpScreen(ui::Form& form, const scene::Scene& s);

    bool shown() const { return panel_->visible(); }
    // Shows the page with the keys as bound now.
    void open(const KeyBindings& bindings);
    void close();
    void place();
    // A key or pad button while the page shows: true when it was taken.
    bool key(int key);
    bool padButton(ui::PadButton button);

    std::function<void()> onClosed;

    const ui::Panel& panel() const { return *panel_; }
    const ui::Label& closeEntry() const { return *close_; }
    // Every line of words on the page, top to bottom, for tests.
    std::vector<std::string> lines() const;

private:
    ui::Form& form_;
    ui::Panel* panel_ = nullptr;
    std::vector<ui::Label*> keyLines_;
    std::vector<ui::Label*> lines_;
    ui::Label* close_ = nullptr;
};

}  // namespace app
