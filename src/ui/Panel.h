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

    // A see-through panel paints no colour of its own: it only holds and
    // places its children over whatever lies beneath.
    bool seeThrough() const { return seeThrough_; }
    void setSeeThrough(bool v);

    void paint(PaintContext& ctx, const Rect& area, const Rect& clip) const override;
    bool opaque() const override { return !seeThrough_ && width() > 0 && height() > 0; }
    std::optional<Rgb> plainColour() const override {
        return seeThrough_ ? std::nullopt : std::optional<Rgb>(color_);
    }

private:
    Rgb color_ = 0;
    bool seeThrough_ = false;
};

}  // namespace ui
