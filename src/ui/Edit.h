#pragma once
// A one-line edit field. Taking the focus selects the whole text, so typing
// replaces it; Backspace, Delete, the arrows, Home and End edit as usual. The
// text is single-byte text; control characters never enter it.

#include <functional>
#include <string>

#include "ui/Control.h"
#include "ui/Font.h"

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

    // Runs first for every key; a handler that sets the key to 0 keeps the
    // field's own editing from seeing it.
    std::function<void(int& key)> onKeyDown;
    void keyDown(int key);
    void textInput(const std::string& latin1);

    void paint(PaintContext& ctx, const Rect& area, const Rect& clip) const override;
    bool opaque() const override { return width() > 0 && height() > 0; }
    Cursor classCursor() const override { return Cursor::IBeam; }

private:
    void eraseSelection();
    std::string text_;
    Font font_;
    int selStart_ = 0;
    int selLength_ = 0;
};

}  // namespace ui
