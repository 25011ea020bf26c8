// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#include "ui/Compositor.h"

#include <optional>
#include <utility>
#include <vector>

#include "ui/Canvas.h"

namespace ui {
namespace {

// Whether a visible child painted before order[i] reaches into r (window
// pixels): what it paints would show through order[i]'s left-out pixels.
bool beneathReaches(const std::vector<Control*>& order, std::size_t i, int ox, int oy, const PaintContext& ctx,
                    const Rect& r) {
    for (std::size_t j = 0; j < i; ++j) {
        const Control& u = *order[j];
        if (u.visible() && !intersect(r, ctx.pixels({ox + u.left(), oy + u.top(), u.width(), u.height()})).empty())
            return true;
    }
    return false;
}

// ox, oy: the control's place in scene units; clip: window pixels.
void paintControl(const Control& c, int ox, int oy, PaintContext& ctx, const Rect& clip) {
    // Meant for c's own paint only, not its children's.
    const std::optional<Rgb> beneath = std::exchange(ctx.plainBeneath, std::nullopt);
    const Rect area{ox, oy, c.width(), c.height()};
    const Rect cl = intersect(ctx.pixels(area), clip);
    if (cl.empty()) return;

    // Whatever lies beneath the topmost opaque child cannot show where that
    // child covers: paint that part from the child up, and the strips
    // around it on their own. A picture that leaves out its key colour
    // covers as well where nothing but this control's plain fill lies
    // beneath it: it is then painted with its key pixels in the fill's
    // colour, and the fill is not.
    const std::optional<Rgb> plain = c.plainColour();
    const auto& order = c.paintOrder();
    for (std::size_t i = order.size(); i-- > 0;) {
        const Control& k = *order[i];
        if (!k.visible()) continue;
        const auto inWindow = [&](const Rect& part) {
            return intersect(cl, ctx.pixels({ox + k.left() + part.x, oy + k.top() + part.y, part.w, part.h}));
        };
        Rect kr = inWindow(k.opaqueArea());
        std::optional<Rgb> over;
        if (kr.empty() && plain) {
            kr = inWindow(k.keyedArea());
            if (kr.empty() || beneathReaches(order, i, ox, oy, ctx, kr)) continue;
            over = plain;
        }
        if (kr.empty()) continue;
        if (kr == cl) {
            for (std::size_t j = i; j < order.size(); ++j) {
                const Control& u = *order[j];
                if (!u.visible()) continue;
                if (j == i) ctx.plainBeneath = over;
                paintControl(u, ox + u.left(), oy + u.top(), ctx, cl);
            }
            return;
        }
        ctx.plainBeneath = beneath;
        paintControl(c, ox, oy, ctx, kr);
        const Rect strips[] = {{cl.x, cl.y, cl.w, kr.y - cl.y},
                               {cl.x, kr.bottom(), cl.w, cl.bottom() - kr.bottom()},
                               {cl.x, kr.y, kr.x - cl.x, kr.h},
                               {kr.right(), kr.y, cl.right() - kr.right(), kr.h}};
        for (const Rect& r : strips) {
            if (r.empty()) continue;
            ctx.plainBeneath = beneath;
            paintControl(c, ox, oy, ctx, r);
        }
        return;
    }
    ctx.plainBeneath = beneath;
    c.paint(ctx, area, cl);
    ctx.plainBeneath.reset();
    for (const Control* k : order)
        if (k->visible()) paintControl(*k, ox + k->left(), oy + k->top(), ctx, cl);
}

}  // namespace

void compose(const Control& root, PaintContext& ctx, const Rect& clip) {
    paintControl(root, 0, 0, ctx, intersect(clip, ctx.canvas.bounds()));
}

}  // namespace ui
