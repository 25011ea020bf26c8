// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#include "ui/MessageBox.h"

#include <algorithm>

#include "ui/Canvas.h"
#include "ui/Colors.h"
#include "ui/Font.h"
#include "ui/TextRenderer.h"

namespace ui {
namespace {

Font textFont() { return Font{"MS Sans Serif", 13, color::Black, false, false}; }
Font titleFont() { return Font{"MS Sans Serif", 13, color::White, true, false}; }
constexpr int Title = 22;
constexpr int IconSpace = 48;

}  // namespace

void MessageBox::place(TextRenderer& tr, int windowW, int windowH) {
    placedFor = {0, 0, windowW, windowH};
    const TextSize t = tr.measure(textFont(), text);
    const int w = std::max(260, t.w + 48 + (error ? IconSpace : 0));
    const int h = Title + 110;
    box = {windowW / 2 - w / 2, windowH / 2 - h / 2, w, h};
    ok = {box.x + w / 2 - 40, box.bottom() - 38, 80, 26};
}

void MessageBox::paint(Canvas& cv, TextRenderer& tr, const Rect& clip) const {
    const Rect c = intersect(box, clip);
    if (c.empty()) return;
    cv.fill(box, color::ButtonFace, c);
    cv.frame(box, color::Black, c);
    cv.fill({box.x + 1, box.y + 1, box.w - 2, Title}, color::Navy, c);
    cv.blend(tr.render(titleFont(), title), box.x + 8, box.y + 4, color::White, c);

    int tx = box.x + 24;
    const int ty = box.y + Title + 26;
    if (error) {
        // A red disc with a white cross.
        const int cx = box.x + 36, cy = ty + 6, r = 14;
        for (int y = -r; y <= r; ++y)
            for (int x = -r; x <= r; ++x)
                if (x * x + y * y <= r * r) {
                    const bool cross = (x == y || x == -y || x == y + 1 || x == -y + 1) && std::abs(x) <= 6 &&
                                       std::abs(y) <= 6;
                    cv.fill({cx + x, cy + y, 1, 1}, cross ? color::White : color::Red, c);
                }
        tx += IconSpace;
    }
    cv.blend(tr.render(textFont(), text), tx, ty, color::Black, c);

    cv.fill(ok, color::ButtonFace, c);
    cv.frame(ok, color::Black, c);
    cv.frame({ok.x + 1, ok.y + 1, ok.w - 2, ok.h - 2}, pressed ? color::Grey : color::White, c);
    const AlphaMask& m = tr.render(textFont(), "OK");
    cv.blend(m, ok.x + (ok.w - m.width) / 2, ok.y + (ok.h - m.height) / 2, color::Black, c);
}

}  // namespace ui
