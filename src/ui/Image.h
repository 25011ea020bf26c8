// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#pragma once
// A picture component. Without a picture it draws nothing but still takes
// the mouse. Drawn transparent, it leaves out the colour of its picture's
// bottom-left pixel.

#include "ui/Bitmap.h"
#include "ui/Control.h"

namespace ui {

class Image : public Control {
public:
    explicit Image(std::string name) : Control(std::move(name), false) {}

    const Picture& picture() const { return picture_; }
    // Lets the picture's pixels go until it is next drawn (Bitmap::drop),
    // and its copies at the window's scale with them; a picture that
    // cannot unpack again keeps its own.
    void dropPixels() const;
    // Shares the pixels; with auto-size the component takes the picture's size.
    void setPicture(Picture p);
    bool transparent() const { return transparent_; }
    void setTransparent(bool v);
    bool stretch() const { return stretch_; }
    void setStretch(bool v);
    bool autoSize() const { return autoSize_; }
    void setAutoSize(bool v);
    // 0 (nothing shows) .. 255 (the picture as it is, the default): the
    // picture is laid over what lies beneath with that opacity.
    int opacity() const { return opacity_; }
    void setOpacity(int alpha);

    // Starts making the copy of the picture this component draws at scale
    // s (ScaledPictures::prepare), for a first frame at that scale. A
    // stretched picture takes its box's size, known once laid out: not
    // prepared.
    void prepareScaled(double s) const;

    void paint(PaintContext& ctx, const Rect& area, const Rect& clip) const override;
    bool opaque() const override;
    Rect opaqueArea() const override;
    Rect keyedArea() const override;

private:
    void fitPicture();
    // The picture's rectangle from the box's corner, as far as the box
    // reaches (at a scale it is drawn ceil(w * s) px from the box's first
    // pixel, which covers every rounding of its own rectangle).
    Rect pictureArea() const;
    // Draws `shown` at (x, y) as paint does: keyed when transparent, and
    // over plainBeneath when the compositor set it.
    void draw(PaintContext& ctx, const Bitmap& shown, int x, int y, const Rect& clip, Rgb key) const;
    Picture picture_;
    bool transparent_ = false;
    bool stretch_ = false;
    bool autoSize_ = false;
    int opacity_ = 255;
};

}  // namespace ui
