// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#include "ui/Button.h"

#include "ui/Canvas.h"
#include "ui/Colors.h"
#include "ui/TextRenderer.h"

namespace ui {

// Draws a push button as a bevelled box with a centred caption. The setters store a value and call
// invalidate(); paint later reads that state and takes the focus from its context. It works back
// to front, so the caption and focus dots land on top of the face.
void Button::setCaption(const std::string& c) {
    caption_ = c;
    invalidate();
}

void Button::setFont(const Font& f) {
    font_ = f;
    invalidate();
}

void Button::setPressed(bool p) {
    // An unchanged state asks for no repaint.
    if (p == pressed_) return;
    pressed_ = p;
    invalidate();
}

void Button::paint(PaintContext& ctx, const Rect& area, const Rect& clip) const {
    Canvas& cv = ctx.canvas;
    const Rect box = ctx.pixels(area);
    const Rect c = intersect(box, clip);
    // Each edge and dot is laid out in scene units and drawn at the pixels
    // it maps to.
    const auto fill = [&](const Rect& r, Rgb color) { cv.fill(ctx.pixels(r), color, c); };
    const bool focused = ctx.focused == this;
    cv.fill(box, color::ButtonFace, c);
    // Pressing swaps the light and dark edges, so the button looks sunken.
    const Rgb hi = pressed_ ? rgb(64, 64, 64) : color::White;
    const Rgb lo = pressed_ ? color::White : rgb(64, 64, 64);
    fill({area.x, area.y, area.w, 1}, hi);
    fill({area.x, area.y, 1, area.h}, hi);
    // Drawn after the hi edges, these take the two shared corners, top right and bottom left.
    fill({area.x, area.bottom() - 1, area.w, 1}, lo);
    fill({area.right() - 1, area.y, 1, area.h}, lo);
    fill({area.x + 1, area.bottom() - 2, area.w - 2, 1}, color::Grey);
    fill({area.right() - 2, area.y + 1, 1, area.h - 2}, color::Grey);
    if (focused) cv.frame(ctx.pixels({area.x - 1, area.y - 1, area.w + 2, area.h + 2}), color::Black, c);

    const AlphaMask& m = ctx.text.render(font_, caption_, ctx.scale.s);
    const int shift = pressed_ ? ctx.pixelX(area.x + 1) - ctx.pixelX(area.x) : 0;
    // A mask 40 wide in a box 100 wide starts 30 in; one wider than the box is cut by c.
    const int x = box.x + (box.w - m.width) / 2 + shift;
    const int y = box.y + (box.h - m.height) / 2 + shift;
    cv.blend(m, x, y, enabled() ? font_.color : color::Grey, c);
    if (focused) {
        const Rect fr{area.x + 4, area.y + 4, area.w - 8, area.h - 8};
        // A width of 5 puts dots at 0, 2 and 4.
        for (int i = 0; i < fr.w; i += 2) {
            fill({fr.x + i, fr.y, 1, 1}, color::Black);
            fill({fr.x + i, fr.bottom() - 1, 1, 1}, color::Black);
        }
        for (int i = 0; i < fr.h; i += 2) {
            fill({fr.x, fr.y + i, 1, 1}, color::Black);
            fill({fr.right() - 1, fr.y + i, 1, 1}, color::Black);
        }
    }
}

}  // namespace ui
