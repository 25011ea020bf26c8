// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#include "ui/ListBox.h"

#include "ui/Canvas.h"
#include "ui/TextRenderer.h"

namespace ui {

void ListBox::setItems(std::vector<std::string> items) {
    items_ = std::move(items);
    invalidate();
}

void ListBox::setItem(std::size_t index, const std::string& text) {
    if (index >= items_.size()) items_.resize(index + 1);
    items_[index] = text;
    invalidate();
}

void ListBox::setFont(const Font& f) {
    font_ = f;
    invalidate();
}

void ListBox::setColor(Rgb c) {
    color_ = c;
    invalidate();
}

void ListBox::setItemHeight(int h) {
    itemHeight_ = h;
    invalidate();
}

void ListBox::paint(PaintContext& ctx, const Rect& area, const Rect& clip) const {
    const Rect c = intersect(area, clip);
    ctx.canvas.fill(area, color_, c);
    for (std::size_t i = 0; i < items_.size(); ++i) {
        const int y = area.y + static_cast<int>(i) * itemHeight_;
        if (y >= c.bottom()) break;
        const Rect line = intersect(c, {area.x, y, area.w, itemHeight_});
        if (line.empty()) continue;
        const AlphaMask& m = ctx.text.render(font_, items_[i]);
        ctx.canvas.blend(m, area.x + 2, y + (itemHeight_ - m.height) / 2, font_.color, line);
    }
}

}  // namespace ui
