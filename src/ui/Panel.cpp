// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#include "ui/Panel.h"

#include "ui/Canvas.h"

namespace ui {

// Keeps a panel's colour and see-through state. The setters invalidate only on a real change, and
// paint fills the area within clip unless the panel is see-through.
void Panel::setColor(Rgb c) {
    if (c == color_) return;
    color_ = c;
    invalidate();
}

void Panel::setSeeThrough(bool v) {
    if (v == seeThrough_) return;
    seeThrough_ = v;
    invalidate();
}

void Panel::paint(PaintContext& ctx, const Rect& area, const Rect& clip) const {
    if (seeThrough_) return;
    ctx.canvas.fill(ctx.pixels(area), color_, clip);
}

}  // namespace ui
