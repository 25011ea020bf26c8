// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#include "ui/Label.h"

#include "ui/Canvas.h"
#include "ui/Form.h"
#include "ui/TextRenderer.h"

namespace ui {

void Label::setCaption(const std::string& text) {
    if (text == caption_) return;
    caption_ = text;
    invalidate();
    fitText();
}

void Label::setFont(const Font& f) {
    if (f == font_) return;
    font_ = f;
    invalidate();
    fitText();
}

void Label::setFontSize(int points) {
    Font f = font_;
    f.setSize(points);
    setFont(f);
}

void Label::setFontColor(Rgb c) {
    // The colour does not change the text's size: the box stays as it is,
    // even on an auto-sized label.
    if (c == font_.color) return;
    font_.color = c;
    invalidate();
}

void Label::setAlignment(TextAlign a) {
    if (a == alignment_) return;
    alignment_ = a;
    invalidate();
}

void Label::setTransparent(bool v) {
    if (v == transparent_) return;
    transparent_ = v;
    invalidate();
}

void Label::setColor(Rgb c) {
    if (c == color_) return;
    color_ = c;
    invalidate();
}

void Label::fitText() {
    if (!autoSize_) return;
    if (Form* f = form()) {
        const TextSize s = f->text().measure(font_, caption_);
        setBounds(left(), top(), s.w, s.h);
    }
}

void Label::paint(PaintContext& ctx, const Rect& area, const Rect& clip) const {
    // The text is rendered at the window's scale and placed in the window
    // pixels of the label's box.
    const Rect box = ctx.pixels(area);
    const Rect c = intersect(box, clip);
    if (!transparent_) ctx.canvas.fill(box, color_, c);
    const AlphaMask& m = ctx.text.render(font_, caption_, ctx.scale.s);
    int x = box.x;
    if (alignment_ == TextAlign::Center) x = box.x + (box.w - m.width) / 2;
    if (alignment_ == TextAlign::Right) x = box.right() - m.width;
    ctx.canvas.blend(m, x, box.y, font_.color, c);
}

}  // namespace ui
