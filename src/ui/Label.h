// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#pragma once
// A caption drawn in a font, left, centred or right in its box, on its own
// background colour or transparent.

#include <string>

#include "ui/Control.h"
#include "ui/Font.h"

namespace ui {

enum class TextAlign { Left, Center, Right };

class Label : public Control {
public:
    explicit Label(std::string name) : Control(std::move(name), false) {}

    const std::string& caption() const { return caption_; }
    void setCaption(const std::string& text);
    const Font& font() const { return font_; }
    void setFont(const Font& f);
    void setFontSize(int points);
    void setFontColor(Rgb c);
    TextAlign alignment() const { return alignment_; }
    void setAlignment(TextAlign a);
    bool autoSize() const { return autoSize_; }
    // Takes effect at the next change of caption, face or size; a change of
    // colour alone never re-measures.
    void setAutoSize(bool v) { autoSize_ = v; }
    bool transparent() const { return transparent_; }
    void setTransparent(bool v);
    Rgb color() const { return color_; }
    void setColor(Rgb c);

    void paint(PaintContext& ctx, const Rect& area, const Rect& clip) const override;
    bool opaque() const override { return !transparent_ && width() > 0 && height() > 0; }

private:
    void fitText();
    std::string caption_;
    Font font_;
    TextAlign alignment_ = TextAlign::Left;
    bool autoSize_ = false;
    bool transparent_ = false;
    Rgb color_ = 0;
};

}  // namespace ui
