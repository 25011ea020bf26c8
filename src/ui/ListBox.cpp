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
    const Rect box = ctx.pixels(area);
    const Rect c = intersect(box, clip);
    ctx.canvas.fill(box, color_, c);
    // Rows are laid out in scene units; each is drawn in the window pixels
    // it maps to, its text rendered at the window's scale.
    for (std::size_t i = 0; i < items_.size(); ++i) {
        const Rect row = ctx.pixels({area.x, area.y + static_cast<int>(i) * itemHeight_, area.w, itemHeight_});
        if (row.y >= c.bottom()) break;
        const Rect line = intersect(c, row);
        if (line.empty()) continue;
        const AlphaMask& m = ctx.text.render(font_, items_[i], ctx.scale.s);
        ctx.canvas.blend(m, ctx.pixelX(area.x + 2), row.y + (row.h - m.height) / 2, font_.color, line);
    }
}

}  // namespace ui
