// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#pragma once
// The modal box of the window: a title, a text and one OK button, closed by
// OK, Enter, Space or Esc.

#include <string>

#include "ui/Geometry.h"

namespace ui {

class TextRenderer;
struct PaintContext;

struct MessageBox {
    std::string title;
    std::string text;  // single-byte text
    bool error = false;
    bool closed = false;
    bool pressed = false;
    Rect box;  // the scene's coordinates
    Rect ok;
    Rect placedFor;  // the window it was last centred on

    // Centres the box on a window of the given size.
    void place(TextRenderer& tr, int windowW, int windowH);
    // clip: window pixels; the box is drawn where ctx.scale maps it.
    void paint(PaintContext& ctx, const Rect& clip) const;
};

}  // namespace ui
