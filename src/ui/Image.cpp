// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#include "ui/Image.h"

#include <algorithm>

#include "ui/Canvas.h"
#include "ui/Form.h"
#include "ui/ScaledSize.h"

namespace ui {

// Draws a shared picture into the control's box: straight from the picture at scale 1, otherwise
// from a copy that the form's ScaledPictures supplies. Setters that alter the look return early
// when nothing changes and otherwise invalidate the control. opaque, opaqueArea and keyedArea tell
// what paint will cover, so a change to how paint places or blends the picture has to be matched
// in them.
void Image::setPicture(Picture p) {
    if (p == picture_) return;
    picture_ = std::move(p);
    invalidate();
    fitPicture();
}

void Image::fitPicture() {
    // An aligned image keeps the bounds it has, and so does one without a picture.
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
    // Switching it off leaves the current bounds as they are.
    autoSize_ = v;
    fitPicture();
}

void Image::setOpacity(int alpha) {
    // Clamped before the comparison, so setting 300 on a fully opaque image changes nothing and
    // causes no repaint.
    alpha = alpha < 0 ? 0 : alpha > 255 ? 255 : alpha;
    if (alpha == opacity_) return;
    opacity_ = alpha;
    invalidate();
}

void Image::dropPixels() const {
    if (!picture_) return;
    // Its copies first: one still being made reads the picture's pixels.
    if (Form* f = form()) f->scaledPictures().drop(*picture_);
    picture_->drop();
}

void Image::prepareScaled(double s) const {
    // At scale 1 paint uses the picture itself, so no copy is needed. Size and transparency below
    // must match what paint asks of ScaledPictures::at, or the prepared copy would not be the one
    // drawn.
    if (!picture_ || picture_->empty() || stretch_ || s == 1.0) return;
    if (Form* f = form())
        f->scaledPictures().prepare(*picture_, scaledLength(picture_->width, s), scaledLength(picture_->height, s),
                                    transparent_);
}

void Image::paint(PaintContext& ctx, const Rect& area, const Rect& clip) const {
    if (!picture_ || picture_->empty() || area.empty()) return;
    const double s = ctx.scale.s;
    // The copies belong to the form; without one, the code further down draws at the picture's own
    // pixel size.
    if (s != 1.0 && form()) {
        // At another scale the picture is drawn at the size it takes there
        // (stretched: its box's), from its origin's pixel, cut at its
        // box's pixels: a picture ceil(w * s) wide covers its box wherever
        // the edges round to.
        const Rect box = ctx.pixels(area);
        const Rect c = intersect(box, clip);
        if (c.empty()) return;
        ScaledPictures& pictures = form()->scaledPictures();
        const Rgb key = transparent_ ? pictures.keyColor(*picture_) : 0;
        // Unstretched, a picture 101 px wide at scale 1.5 is asked for at 152 px (151.5 rounded
        // up); the clip c cuts off whatever passes the box.
        const Bitmap& shown =
            stretch_ ? pictures.at(*picture_, box.w, box.h, transparent_)
                     : pictures.at(*picture_, scaledLength(picture_->width, s), scaledLength(picture_->height, s),
                                   transparent_);
        if (opacity_ < 255)
            ctx.canvas.blitFaded(shown, {box.x, box.y, shown.width, shown.height}, c, transparent_, key, opacity_);
        else
            draw(ctx, shown, box.x, box.y, c, key);
        return;
    }
    const Rect box = ctx.pixels(area);
    const Rect c = intersect(box, clip);
    if (opacity_ < 255) {
        // Unstretched, the target keeps the picture's size even where it is larger than the box; c
        // does the cutting.
        const Rect dst = stretch_ ? box : Rect{box.x, box.y, picture_->width, picture_->height};
        ctx.canvas.blitFaded(*picture_, dst, c, transparent_, picture_->keyColor(), opacity_);
        return;
    }
    if (stretch_) {
        ctx.canvas.blitStretched(*picture_, box, c, transparent_, picture_->keyColor());
    } else {
        draw(ctx, *picture_, box.x, box.y, c, picture_->keyColor());
    }
}

bool Image::opaque() const {
    // True only if paint fills the whole box with solid pixels: a single faded or keyed pixel
    // would let what lies beneath show through. Unstretched, the picture must reach both far
    // edges.
    return picture_ && !picture_->empty() && !transparent_ && opacity_ == 255 && width() > 0 && height() > 0 &&
           (stretch_ || (picture_->width >= width() && picture_->height >= height()));
}

Rect Image::pictureArea() const {
    // Empty for faded pictures, which blend with what is beneath, and for stretched ones; a solid
    // stretched picture is already covered by opaque.
    if (!picture_ || picture_->empty() || opacity_ < 255 || stretch_ || width() <= 0 || height() <= 0) return {};
    return {0, 0, std::min(width(), picture_->width), std::min(height(), picture_->height)};
}

Rect Image::opaqueArea() const {
    // Otherwise a solid 100 x 50 picture in a 120 x 40 box gives {0, 0, 100, 40}.
    if (opaque()) return {0, 0, width(), height()};
    // A solid picture smaller than its box covers the box from its corner
    // as far as it reaches.
    return transparent_ ? Rect{} : pictureArea();
}

// The counterpart of opaqueArea for transparent pictures: the two are never both non-empty.
Rect Image::keyedArea() const { return transparent_ ? pictureArea() : Rect{}; }

void Image::draw(PaintContext& ctx, const Bitmap& shown, int x, int y, const Rect& clip, Rgb key) const {
    // Only a keyed picture needs to know what is beneath it; a solid one takes the plain blit even
    // when plainBeneath is set.
    if (transparent_ && ctx.plainBeneath)
        ctx.canvas.blitOnto(shown, x, y, clip, key, *ctx.plainBeneath);
    else
        ctx.canvas.blit(shown, x, y, clip, transparent_, key);
}

}  // namespace ui
