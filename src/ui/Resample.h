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

// A large picture is filtered in bands of rows on a few threads at once
// (threads 0: as many as its size is worth, at most four and the cores;
// otherwise that many); the picture is the same however many there are.
Bitmap resample(const Bitmap& src, int w, int h, int threads = 0);
Bitmap resampleKeyed(const Bitmap& src, int w, int h, Rgb key, int threads = 0);

}  // namespace ui
