// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#include "ui/Button.h"

#include "ui/Canvas.h"
#include "ui/Colors.h"
#include "ui/TextRenderer.h"

namespace ui {

void Button::setCaption(const std::string& c) {
    caption_ = c;
    invalidate();
}

void Button::setFont(const Font& f) {
    font_ = f;
    invalidate();
}

void Button::setPressed(bool p) {
    if (p == pressed_) return;
    pressed_ = p;
    invalidate();
}

void Button::paint(PaintContext& ctx, const Rect& area, const Rect& clip) const {
    Canvas& cv = ctx.canvas;
    const Rect c = intersect(area, clip);
    const bool focused = ctx.focused == this;
    cv.fill(area, color::ButtonFace, c);
    const Rgb hi = pressed_ ? rgb(64, 64, 64) : color::White;
    const Rgb lo = pressed_ ? color::White : rgb(64, 64, 64);
    cv.fill({area.x, area.y, area.w, 1}, hi, c);
    cv.fill({area.x, area.y, 1, area.h}, hi, c);
    cv.fill({area.x, area.bottom() - 1, area.w, 1}, lo, c);
    cv.fill({area.right() - 1, area.y, 1, area.h}, lo, c);
    cv.fill({area.x + 1, area.bottom() - 2, area.w - 2, 1}, color::Grey, c);
    cv.fill({area.right() - 2, area.y + 1, 1, area.h - 2}, color::Grey, c);
    if (focused) cv.frame({area.x - 1, area.y - 1, area.w + 2, area.h + 2}, color::Black, c);

    const AlphaMask& m = ctx.text.render(font_, caption_);
    const int shift = pressed_ ? 1 : 0;
    const int x = area.x + (area.w - m.width) / 2 + shift;
    const int y = area.y + (area.h - m.height) / 2 + shift;
    cv.blend(m, x, y, enabled() ? font_.color : color::Grey, c);
    if (focused) {
        const Rect fr{area.x + 4, area.y + 4, area.w - 8, area.h - 8};
        for (int i = 0; i < fr.w; i += 2) {
            cv.fill({fr.x + i, fr.y, 1, 1}, color::Black, c);
            cv.fill({fr.x + i, fr.bottom() - 1, 1, 1}, color::Black, c);
        }
        for (int i = 0; i < fr.h; i += 2) {
            cv.fill({fr.x, fr.y + i, 1, 1}, color::Black, c);
            cv.fill({fr.right() - 1, fr.y + i, 1, 1}, color::Black, c);
        }
    }
}

}  // namespace ui
