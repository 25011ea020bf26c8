// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#include "ui/Compositor.h"

#include "ui/Canvas.h"

namespace ui {
namespace {

// ox, oy: the control's place in scene units; clip: window pixels.
void paintControl(const Control& c, int ox, int oy, PaintContext& ctx, const Rect& clip) {
    const Rect area{ox, oy, c.width(), c.height()};
    const Rect cl = intersect(ctx.pixels(area), clip);
    if (cl.empty()) return;

    // Whatever lies beneath the topmost opaque child cannot show where that
    // child covers: paint that part from the child up, and the strips
    // around it on their own.
    const auto& order = c.paintOrder();
    for (std::size_t i = order.size(); i-- > 0;) {
        const Control& k = *order[i];
        if (!k.visible()) continue;
        const Rect covered = k.opaqueArea();
        if (covered.empty()) continue;
        const Rect kr =
            intersect(cl, ctx.pixels({ox + k.left() + covered.x, oy + k.top() + covered.y, covered.w, covered.h}));
        if (kr.empty()) continue;
        if (kr == cl) {
            for (std::size_t j = i; j < order.size(); ++j) {
                const Control& u = *order[j];
                if (u.visible()) paintControl(u, ox + u.left(), oy + u.top(), ctx, cl);
            }
            return;
        }
        paintControl(c, ox, oy, ctx, kr);
        const Rect strips[] = {{cl.x, cl.y, cl.w, kr.y - cl.y},
                               {cl.x, kr.bottom(), cl.w, cl.bottom() - kr.bottom()},
                               {cl.x, kr.y, kr.x - cl.x, kr.h},
                               {kr.right(), kr.y, cl.right() - kr.right(), kr.h}};
        for (const Rect& r : strips)
            if (!r.empty()) paintControl(c, ox, oy, ctx, r);
        return;
    }
    c.paint(ctx, area, cl);
    for (const Control* k : order)
        if (k->visible()) paintControl(*k, ox + k->left(), oy + k->top(), ctx, cl);
}

}  // namespace

void compose(const Control& root, PaintContext& ctx, const Rect& clip) {
    paintControl(root, 0, 0, ctx, intersect(clip, ctx.canvas.bounds()));
}

}  // namespace ui
