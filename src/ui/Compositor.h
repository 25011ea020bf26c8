// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#pragma once
// Paints the component tree into the framebuffer, clipped to one rectangle.

#include "ui/Control.h"

namespace ui {

// Paints the part `clip` (window pixels) of the tree rooted at `root`, each
// component at the pixels its scene rectangle maps to (ctx.scale).
void compose(const Control& root, PaintContext& ctx, const Rect& clip);

}  // namespace ui
