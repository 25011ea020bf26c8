// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#pragma once
// A child window filled with its colour, holding other components.

#include "ui/Control.h"
#include "ui/Bitmap.h"

namespace ui {

class Panel : public Control {
public:
    explicit Panel(std::string name) : Control(std::move(name), true) {}

    Rgb color() const { return color_; }
    void setColor(Rgb c);

    void paint(PaintContext& ctx, const Rect& area, const Rect& clip) const override;
    bool opaque() const override { return width() > 0 && height() > 0; }

private:
    Rgb color_ = 0;
};

}  // namespace ui
