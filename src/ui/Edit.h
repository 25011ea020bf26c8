// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#pragma once
// A one-line edit field. Taking the focus selects the whole text, so typing
// replaces it; Backspace, Delete, the arrows, Home and End edit as usual. The
// text is single-byte text; control characters never enter it. A key that
// was already held down when the field took the focus does not edit it with
// its repeats: only keys pressed since then do. With a maximum length, typing
// into a full field is refused. Ctrl+A selects the whole text; Shift with
// Home, End, Left or Right moves the caret and extends the selection.

#include <bitset>
#include <functional>
#include <string>

#include "ui/Control.h"
#include "ui/Font.h"
#include "ui/Keys.h"

namespace ui {

class Edit : public Control {
public:
    explicit Edit(std::string name) : Control(std::move(name), true) {}

    const std::string& text() const { return text_; }
    void setText(const std::string& t);
    const Font& font() const { return font_; }
    void setFont(const Font& f);
    int selStart() const { return selStart_; }
    int selLength() const { return selLength_; }
    void selectAll();
    // 0: no limit. Typing stops at the limit; setText is not held to it.
    int maxLength() const { return maxLength_; }
    void setMaxLength(int n) { maxLength_ = n; }
    // The window gives it the focus: all selected, no key pressed yet.
    void takeFocus();

    // Runs first for every key; a handler that sets the key to 0 keeps the
    // field's own editing from seeing it.
    std::function<void(int& key)> onKeyDown;
    // Asked before anything else: true keeps the key, and the text it types,
    // away from the field altogether (onKeyDown included).
    std::function<bool(int key)> holdsBack;
    // repeat: a repeat of a key held down. key: the key that typed the text
    // (0 when not known).
    void keyDown(int key, bool repeat = false, KeyMods mods = {});
    void textInput(const std::string& latin1, int key = 0, bool repeat = false);

    void paint(PaintContext& ctx, const Rect& area, const Rect& clip) const override;
    bool opaque() const override { return width() > 0 && height() > 0; }
    Cursor classCursor() const override { return Cursor::IBeam; }

private:
    void eraseSelection();
    // The caret to `to`: the selection runs from its anchor to there when
    // extending, and is empty otherwise.
    void moveCaret(int to, bool extend);
    // A repeat of a key held since before the field had the focus.
    bool heldFromBefore(int key, bool repeat) const;
    std::string text_;
    Font font_;
    int selStart_ = 0;
    int selLength_ = 0;
    bool caretAtStart_ = false;  // the caret is at the selection's start, not its end
    int maxLength_ = 0;
    std::bitset<256> pressed_;  // keys pressed since the field took the focus
};

}  // namespace ui
