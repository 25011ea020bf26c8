// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#pragma once
// Paints the component tree into the framebuffer, clipped to one rectangle.

#include "ui/Control.h"

namespace ui {

// Paints the part `clip` (window coordinates) of the tree rooted at `root`.
void compose(const Control& root, PaintContext& ctx, const Rect& clip);

}  // namespace ui
