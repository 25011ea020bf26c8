// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#include "ui/MessageBox.h"

#include <algorithm>

#include "ui/Canvas.h"
#include "ui/Colors.h"
#include "ui/Control.h"
#include "ui/Font.h"
#include "ui/TextRenderer.h"

namespace ui {
namespace {

// Lays out and draws a message box. place measures the text and stores the box and button
// rectangles in scene units; paint only reads them, so place has to run first, and again once the
// text, the error flag or the window size changes. Each shape is mapped to window pixels as it is
// drawn.
Font textFont() { return Font{"MS Sans Serif", 13, color::Black, false, false}; }
Font titleFont() { return Font{"MS Sans Serif", 13, color::White, true, false}; }
constexpr int Title = 22;
constexpr int IconSpace = 48;

}  // namespace

void MessageBox::place(TextRenderer& tr, int windowW, int windowH) {
    placedFor = {0, 0, windowW, windowH};
    const TextSize t = tr.measure(textFont(), text);
    // A text 300 wide gives 300 + 48 = 348, or 396 with the icon, which leaves 24 on either side.
    const int w = std::max(260, t.w + 48 + (error ? IconSpace : 0));
    const int h = Title + 110;
    box = {windowW / 2 - w / 2, windowH / 2 - h / 2, w, h};
    ok = {box.x + w / 2 - 40, box.bottom() - 38, 80, 26};
}

void MessageBox::paint(PaintContext& ctx, const Rect& clip) const {
    Canvas& cv = ctx.canvas;
    TextRenderer& tr = ctx.text;
    const double s = ctx.scale.s;
    const Rect c = intersect(ctx.pixels(box), clip);
    if (c.empty()) return;
    // Laid out in scene units, drawn at the pixels they map to.
    const auto fill = [&](const Rect& r, Rgb color) { cv.fill(ctx.pixels(r), color, c); };
    const auto frame = [&](const Rect& r, Rgb color) {
        fill({r.x, r.y, r.w, 1}, color);
        fill({r.x, r.bottom() - 1, r.w, 1}, color);
        fill({r.x, r.y, 1, r.h}, color);
        fill({r.right() - 1, r.y, 1, r.h}, color);
    };
    const auto text = [&](const AlphaMask& m, int x, int y, Rgb color) {
        cv.blend(m, ctx.pixelX(x), ctx.pixelY(y), color, c);
    };
    fill(box, color::ButtonFace);
    frame(box, color::Black);
    fill({box.x + 1, box.y + 1, box.w - 2, Title}, color::Navy);
    text(tr.render(titleFont(), title, s), box.x + 8, box.y + 4, color::White);

    int tx = box.x + 24;
    const int ty = box.y + Title + 26;
    if (error) {
        // A red disc with a white cross.
        const int cx = box.x + 36, cy = ty + 6, r = 14;
        for (int y = -r; y <= r; ++y)
            for (int x = -r; x <= r; ++x)
                if (x * x + y * y <= r * r) {
                    // Two diagonals, each thickened by its neighbour: (3, 2) is white through x ==
                    // y + 1. The limit of 6 keeps the arms inside the disc.
                    const bool cross = (x == y || x == -y || x == y + 1 || x == -y + 1) && std::abs(x) <= 6 &&
                                       std::abs(y) <= 6;
                    fill({cx + x, cy + y, 1, 1}, cross ? color::White : color::Red);
                }
        tx += IconSpace;
    }
    // The lambda above hides the member of the same name, hence this->.
    text(tr.render(textFont(), this->text, s), tx, ty, color::Black);

    fill(ok, color::ButtonFace);
    frame(ok, color::Black);
    frame({ok.x + 1, ok.y + 1, ok.w - 2, ok.h - 2}, pressed ? color::Grey : color::White);
    // The label is rendered at scale s, so it is centred in the button's pixels, not in scene
    // units.
    const AlphaMask& m = tr.render(textFont(), "OK", s);
    const Rect okPx = ctx.pixels(ok);
    cv.blend(m, okPx.x + (okPx.w - m.width) / 2, okPx.y + (okPx.h - m.height) / 2, color::Black, c);
}

}  // namespace ui
