// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#pragma once
// A list of lines drawn one under the other at a fixed item height.

#include <string>
#include <vector>

#include "ui/Bitmap.h"
#include "ui/Control.h"
#include "ui/Font.h"

namespace ui {

class ListBox : public Control {
public:
    explicit ListBox(std::string name) : Control(std::move(name), true) {}

    const std::vector<std::string>& items() const { return items_; }
    void setItems(std::vector<std::string> items);
    void setItem(std::size_t index, const std::string& text);
    const Font& font() const { return font_; }
    void setFont(const Font& f);
    Rgb color() const { return color_; }
    void setColor(Rgb c);
    int itemHeight() const { return itemHeight_; }
    void setItemHeight(int h);

    void paint(PaintContext& ctx, const Rect& area, const Rect& clip) const override;
    bool opaque() const override { return width() > 0 && height() > 0; }

private:
    std::vector<std::string> items_;
    Font font_;
    Rgb color_ = 0xffffff;
    int itemHeight_ = 16;
};

}  // namespace ui
