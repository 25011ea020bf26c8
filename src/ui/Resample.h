// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#pragma once
// A picture made larger or smaller by a smooth filter: along an axis it
// grows, each pixel is the bilinear blend of the two source pixels around
// its centre; along one it shrinks, the average of the source pixels it
// covers, each by its share.
//
// A picture drawn transparent leaves out its key colour, so the key must
// neither bleed into the colours beside it nor appear where it was not:
// each pixel of the keyed resample is the key exactly where the source
// pixel nearest its centre is the key, and otherwise the filter's blend of
// the source pixels that are not the key (never the key colour itself).

#include "ui/Bitmap.h"

namespace ui {

Bitmap resample(const Bitmap& src, int w, int h);
Bitmap resampleKeyed(const Bitmap& src, int w, int h, Rgb key);

}  // namespace ui
