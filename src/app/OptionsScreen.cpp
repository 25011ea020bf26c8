// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#include "app/OptionsScreen.h"

#include <algorithm>

#include "app/KeyNames.h"
#include "app/ScreenLook.h"
#include "ui/Keys.h"

namespace app {

namespace {
namespace vk = ui::vk;

// Lays out one row for each table entry and turns keys, pad buttons and clicks into changed
// settings. Input reaches the focused row through activate() or step(), and a changed value or
// binding is written to the settings, saved, passed to onChanged and then read back into the
// captions by refresh(). While waiting_ is set, the next suitable key or button is bound to the
// focused row instead of moving about, so the focus must not change until waiting_ is cleared. The
// rows are built once, in the constructor, and the form and settings are held by reference, so
// both must outlive the screen.
constexpr int kColumnW = 440;
constexpr int kLeftX = 26;
constexpr int kRightX = 522;
constexpr int kTop = 104;
constexpr int kRowH = 26;
constexpr int kRowStep = 28;
constexpr int kNameW = 250;

bool rightColumn(OptionKind k) { return k == OptionKind::Key || k == OptionKind::Pad; }
}  // namespace

OptionsScreen::OptionsScreen(ui::Form& form, Settings& settings) : form_(form), settings_(settings) { build(); }

void OptionsScreen::build() {
    ui::Panel& inner = look::framedPanel(form_, "OptionsPanel");
    // The drawing goes into the inner panel, but showing, hiding and centring act on its parent,
    // which the cast takes to be a ui::Panel.
    panel_ = static_cast<ui::Panel*>(inner.parent());
    look::text(inner, "OptionsTitle", 0, 6, inner.width(), 64, look::title(), "Options", ui::TextAlign::Center);
    look::text(inner, "OptionsKeys", kRightX, kTop - 26, kColumnW, 24, look::words(13, look::Dim), "Keyboard");
    const auto& entries = optionEntries();
    int left = 0, right = 0, commands = 0;
    // Counted beforehand because the command rows stack upwards from the bottom: with three, they
    // start 84, 56 and 28 pixels above it.
    const int commandCount = static_cast<int>(std::count_if(entries.begin(), entries.end(),
                                                            [](const OptionEntry& e) { return e.kind == OptionKind::Command; }));
    const int bottom = inner.height() - 48;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const OptionEntry& e = entries[i];
        int x = kLeftX, y = 0;
        if (e.kind == OptionKind::Command) {
            y = bottom - (commandCount - commands++) * kRowStep;
        } else if (rightColumn(e.kind)) {
            // The pad's rows under a heading of their own, after the keys'.
            if (e.kind == OptionKind::Pad && right == ActionCount) {
                look::text(inner, "OptionsPad", kRightX, kTop + right * kRowStep + 6, kColumnW, 24,
                           look::words(13, look::Dim), "Pad");
            }
            // The heading starts 6 pixels below the last key row's step and is 24 high, so a gap
            // of 30 puts the first pad row right under it. Every pad row gets the same gap, as
            // right keeps counting on from the keys.
            const int gap = e.kind == OptionKind::Pad ? 30 : 0;
            x = kRightX;
            y = kTop + right++ * kRowStep + gap;
        } else {
            y = kTop + left++ * kRowStep;
        }
        const std::string n = "Option" + std::to_string(i);
        ui::Panel& bar = inner.add<ui::Panel>(n);
        bar.setColor(look::Stone);
        bar.setBounds(x, y, kColumnW, kRowH);
        ui::Label& name = look::text(bar, n + "Name", 8, 0, kNameW, kRowH, look::words(), e.label);
        ui::Label& value = look::text(bar, n + "Value", kNameW, 0, kColumnW - kNameW - 8, kRowH,
                                      look::words(14, look::Blood), "", ui::TextAlign::Right);
        // Taken before the row is added, so it is this row's own index. The click handlers copy it
        // and keep this, so the screen must stay at one address.
        const int row = static_cast<int>(rows_.size());
        for (ui::Label* l : {&name, &value}) {
            l->setCursor(ui::Cursor::Hand);
            l->onClick = [this, row] {
                // A click while waiting would move the focus, and the binding would then go to
                // another row's action.
                if (waiting_) return;
                setFocus(row);
                activate();
            };
        }
        rows_.push_back({&e, &bar, &name, &value});
    }
    status_ = &look::text(inner, "OptionsStatus", kLeftX, bottom + 8, inner.width() - 2 * kLeftX, 24,
                          look::words(12, look::Dim), "", ui::TextAlign::Left);
    refresh();
}

void OptionsScreen::place() {
    look::centre(*panel_, form_);
}

// The focus stays on the row used last, but a wait left from before is dropped, ahead of
// refresh(), so that no row still asks for a key.
void OptionsScreen::open() {
    waiting_.reset();
    status_->setCaption("Arrows or the d-pad choose, Enter or A changes, Esc or B closes");
    place();
    refresh();
    setFocus(focus_);
    panel_->show();
}

void OptionsScreen::close() {
    waiting_.reset();
    panel_->hide();
    if (onClosed) onClosed();
}

// Command rows are found by their command word. The -1 for an unknown key must not be passed on to
// rowRect() or valueText(), whose at() throws on it.
int OptionsScreen::rowOf(const std::string& settingsKey) const {
    for (std::size_t i = 0; i < rows_.size(); ++i)
        if (rows_[i].entry->key == settingsKey) return static_cast<int>(i);
    return -1;
}

ui::Rect OptionsScreen::rowRect(int row) const { return rows_.at(static_cast<std::size_t>(row)).bar->windowRect(); }

// Undoes the naming of the table: "key_" or "pad_" before the action's word. Left is only a
// fallback, so callers ask for Key and Pad entries alone.
Action OptionsScreen::actionOf(const OptionEntry& entry) const {
    for (Action a : Actions)
        if (entry.key == "key_" + actionWord(a) || entry.key == "pad_" + actionWord(a)) return a;
    return Action::Left;
}

std::string OptionsScreen::valueText(int row) const { return rows_.at(static_cast<std::size_t>(row)).value->caption(); }

void OptionsScreen::refresh() {
    const KeyBindings b = KeyBindings::fromSettings(settings_);
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        const Row& r = rows_[i];
        const OptionEntry& e = *r.entry;
        std::string text;
        // waiting_ holds only the kind, so the focus tells which row shows the prompt.
        const bool waitingHere = waiting_ && static_cast<int>(i) == focus_;
        switch (e.kind) {
        case OptionKind::Key:
            text = waitingHere ? "Press a key" : keyName(b.key(actionOf(e)));
            break;
        case OptionKind::Pad:
            if (waitingHere) {
                text = "Press a button";
            } else {
                for (ui::PadButton x : b.pad(actionOf(e))) text += (text.empty() ? "" : " / ") + padButtonLabel(x);
                if (text.empty()) text = "none";
            }
            break;
        case OptionKind::Command: break;
        default: {
            const std::string v = optionValue(settings_, e);
            text = v;
            // Swaps the stored word for the shown one at the same position. With an empty shown
            // list the loop does not run and the value itself appears.
            for (std::size_t k = 0; k < e.values.size() && k < e.shown.size(); ++k)
                if (e.values[k] == v) text = e.shown[k];
            text = "< " + text + " >";
        }
        }
        r.value->setCaption(text);
    }
}

void OptionsScreen::setFocus(int row) {
    const int n = static_cast<int>(rows_.size());
    // In C++ the remainder of a negative number is negative, so n is added before the second one:
    // with 10 rows, -1 becomes 9 and 10 becomes 0. There must be at least one row.
    focus_ = ((row % n) + n) % n;
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        const bool on = static_cast<int>(i) == focus_;
        rows_[i].bar->setColor(on ? look::FocusBar : look::Stone);
        rows_[i].name->setFontColor(on ? ui::rgb(255, 255, 255) : look::Bone);
    }
}

void OptionsScreen::moveFocus(int by) { setFocus(focus_ + by); }

// onChanged runs before refresh(), so the captions show the settings as the handler leaves them.
void OptionsScreen::changed() {
    (void)settings_.save();  // not kept is no reason to stop
    if (onChanged) onChanged();
    refresh();
}

void OptionsScreen::set(const std::string& key, const std::string& value) {
    settings_.set(key, value);
    changed();
}

// Moves the focused entry along its list. Rows without values, such as keys and commands, are left
// alone.
void OptionsScreen::step(int by, bool wrap) {
    const OptionEntry& e = *rows_[static_cast<std::size_t>(focus_)].entry;
    if (e.values.empty()) return;
    const auto& v = e.values;
    const int n = static_cast<int>(v.size());
    // optionValue() returns a value from the list itself, so the search finds it even when the
    // file holds something in between.
    const int now = static_cast<int>(std::find(v.begin(), v.end(), optionValue(settings_, e)) - v.begin());
    int next = now + by;
    // From the last of three values, +1 gives index 3, which wraps to 0. A Number stays at the end
    // instead, so Enter on the lowest volume changes nothing.
    if (wrap && e.kind != OptionKind::Number)
        next = ((next % n) + n) % n;
    else
        next = std::clamp(next, 0, n - 1);
    // At an end of the list nothing is saved and onChanged does not run.
    if (next != now) set(e.key, v[static_cast<std::size_t>(next)]);
}

// Works on a copy of the bindings; when change returns false the copy is dropped, with no save and
// no refresh().
void OptionsScreen::bindings(const std::function<bool(KeyBindings&)>& change) {
    KeyBindings b = KeyBindings::fromSettings(settings_);
    if (!change(b)) return;
    b.writeTo(settings_);
    changed();
}

// Key and pad rows only start the wait here; the binding is made later, in key() or padButton().
void OptionsScreen::activate() {
    const OptionEntry& e = *rows_[static_cast<std::size_t>(focus_)].entry;
    switch (e.kind) {
    case OptionKind::Key:
    case OptionKind::Pad:
        waiting_ = e.kind;
        status_->setCaption(e.kind == OptionKind::Key ? "Press the key for " + e.label + " (Esc cancels)"
                                                      : "Press the pad button for " + e.label + " (Esc cancels)");
        refresh();
        return;
    case OptionKind::Command:
        if (e.key == "close") close();
        if (e.key == "help" && onHelp) onHelp();
        if (e.key == "defaults") {
            bindings([](KeyBindings& b) {
                b.restoreDefaults();
                return true;
            });
            // Set after bindings(), whose onChanged could otherwise put a caption of its own over
            // it.
            status_->setCaption("The keys and buttons are the game's own again");
        }
        return;
    default: step(+1, true); return;
    }
}

// The order of the checks matters: Esc cancels a wait before it can be looked at as a key to bind,
// and the moving keys are reached only when nothing is waiting.
bool OptionsScreen::key(int key) {
    // Esc while waiting for a key or a button: nothing is bound.
    if (waiting_ && key == vk::Escape) {
        waiting_.reset();
        status_->setCaption("Nothing changed");
        refresh();
        return true;
    }
    if (waiting_ == OptionKind::Key) {
        const Action a = actionOf(*rows_[static_cast<std::size_t>(focus_)].entry);
        // A refused key leaves waiting_ set, so the player can press another at once.
        if (KeyBindings::keptKey(key) || keyName(key).empty()) {
            status_->setCaption(keyName(key).empty() ? "That key cannot be used; press another"
                                                     : keyName(key) + " is the game's own; press another");
            return true;
        }
        // Read before the change, since afterwards the key already belongs to the new action and
        // the message could not name the old one.
        const auto before = KeyBindings::fromSettings(settings_).actionOfKey(key);
        // Cleared before bindings(), which redraws the rows and would still show "Press a key".
        waiting_.reset();
        bindings([&](KeyBindings& b) { return b.bindKey(a, key); });
        status_->setCaption(before && *before != a ? keyName(key) + " was " + actionLabel(*before) + "'s: the two swapped"
                                                   : actionLabel(a) + ": " + keyName(key));
        // bindings() returns without redrawing when bindKey() refuses, and the prompt would stay
        // in the row.
        refresh();
        return true;
    }
    // Other keys are swallowed here, so the focus stays on the row that waits for a button.
    if (waiting_ == OptionKind::Pad) return true;
    switch (key) {
    case vk::Up: moveFocus(-1); return true;
    case vk::Down: moveFocus(+1); return true;
    case vk::Left: step(-1, false); return true;
    case vk::Right: step(+1, false); return true;
    case vk::Return:
    case vk::Space: activate(); return true;
    case vk::Escape:
    case vk::F3: close(); return true;
    // FormKeyDown() offers a key refused here to the sound keys.
    default: return false;
    }
}

int OptionsScreen::padKey(ui::PadButton button) {
    switch (button) {
    case ui::PadButton::DpadUp: return vk::Up;
    case ui::PadButton::DpadDown: return vk::Down;
    case ui::PadButton::DpadLeft: return vk::Left;
    case ui::PadButton::DpadRight: return vk::Right;
    case ui::PadButton::A: return vk::Return;
    case ui::PadButton::B:
    case ui::PadButton::Back: return vk::Escape;
    // 0 marks a button that stands for no key on this screen.
    default: return 0;
    }
}

// Takes buttons only during a wait, where any button can be offered for a pad row, B and Back
// included; only Esc on the keyboard cancels that wait.
bool OptionsScreen::padButton(ui::PadButton button) {
    if (waiting_ == OptionKind::Pad) {
        const Action a = actionOf(*rows_[static_cast<std::size_t>(focus_)].entry);
        const auto before = KeyBindings::fromSettings(settings_).actionOfPad(button);
        // As for a key, the wait ends before the rows are redrawn, and the last refresh() covers a
        // refused binding.
        waiting_.reset();
        bindings([&](KeyBindings& b) { return b.bindPad(a, button); });
        status_->setCaption(before && *before != a ? padButtonLabel(button) + " was " + actionLabel(*before) +
                                                         "'s: it has the old button now"
                                                   : actionLabel(a) + ": " + padButtonLabel(button));
        refresh();
        return true;
    }
    if (waiting_ == OptionKind::Key) {
        // B or Back cancels the waiting for a key, as Esc does.
        if (button == ui::PadButton::B || button == ui::PadButton::Back) key(vk::Escape);
        // Other buttons are taken without effect, so none is turned into a key and bound by
        // mistake.
        return true;
    }
    return false;
}

}  // namespace app
