// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#pragma once
// A push button: a click, or Enter or Space while it has the focus, runs onClick.

#include <string>

#include "ui/Control.h"
#include "ui/Font.h"

namespace ui {

class Button : public Control {
public:
    explicit Button(std::string name) : Control(std::move(name), true) {}

    const std::string& caption() const { return caption_; }
    void setCaption(const std::string& c);
    const Font& font() const { return font_; }
    void setFont(const Font& f);
    void setPressed(bool p);

    void paint(PaintContext& ctx, const Rect& area, const Rect& clip) const override;
    bool opaque() const override { return width() > 0 && height() > 0; }

private:
    std::string caption_;
    Font font_;
    bool pressed_ = false;
};

}  // namespace ui
