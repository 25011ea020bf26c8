#include "ui/Compositor.h"

#include "ui/Canvas.h"

namespace ui {
namespace {

void paintControl(const Control& c, int ox, int oy, PaintContext& ctx, const Rect& clip) {
    const Rect area{ox, oy, c.width(), c.height()};
    const Rect cl = intersect(area, clip);
    if (cl.empty()) return;

    // Whatever lies beneath the topmost child that covers the whole clip
    // with opaque pixels cannot show: start painting from that child.
    const auto& order = c.paintOrder();
    std::size_t first = 0;
    bool covered = false;
    for (std::size_t i = order.size(); i-- > 0;) {
        const Control& k = *order[i];
        if (!k.visible() || !k.opaque()) continue;
        const Rect kr{ox + k.left(), oy + k.top(), k.width(), k.height()};
        if (kr.contains(cl)) {
            first = i;
            covered = true;
            break;
        }
    }
    if (!covered) c.paint(ctx, area, cl);
    for (std::size_t i = first; i < order.size(); ++i) {
        const Control& k = *order[i];
        if (k.visible()) paintControl(k, ox + k.left(), oy + k.top(), ctx, cl);
    }
}

}  // namespace

void compose(const Control& root, PaintContext& ctx, const Rect& clip) {
    paintControl(root, 0, 0, ctx, intersect(clip, ctx.canvas.bounds()));
}

}  // namespace ui
