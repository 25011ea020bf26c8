// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#include "ui/Image.h"

#include "ui/Canvas.h"

namespace ui {

void Image::setPicture(Picture p) {
    if (p == picture_) return;
    picture_ = std::move(p);
    invalidate();
    fitPicture();
}

void Image::fitPicture() {
    if (autoSize_ && align() == Align::None && picture_) setBounds(left(), top(), picture_->width, picture_->height);
}

void Image::setTransparent(bool v) {
    if (v == transparent_) return;
    transparent_ = v;
    invalidate();
}

void Image::setStretch(bool v) {
    if (v == stretch_) return;
    stretch_ = v;
    invalidate();
}

void Image::setAutoSize(bool v) {
    autoSize_ = v;
    fitPicture();
}

void Image::setOpacity(int alpha) {
    alpha = alpha < 0 ? 0 : alpha > 255 ? 255 : alpha;
    if (alpha == opacity_) return;
    opacity_ = alpha;
    invalidate();
}

void Image::paint(PaintContext& ctx, const Rect& area, const Rect& clip) const {
    if (!picture_ || picture_->empty() || area.empty()) return;
    const Rect c = intersect(area, clip);
    if (opacity_ < 255) {
        const Rect dst = stretch_ ? area : Rect{area.x, area.y, picture_->width, picture_->height};
        ctx.canvas.blitFaded(*picture_, dst, c, transparent_, picture_->keyColor(), opacity_);
        return;
    }
    if (stretch_)
        ctx.canvas.blitStretched(*picture_, area, c, transparent_, picture_->keyColor());
    else
        ctx.canvas.blit(*picture_, area.x, area.y, c, transparent_, picture_->keyColor());
}

bool Image::opaque() const {
    return picture_ && !picture_->empty() && !transparent_ && opacity_ == 255 && width() > 0 && height() > 0 &&
           (stretch_ || (picture_->width >= width() && picture_->height >= height()));
}

}  // namespace ui
