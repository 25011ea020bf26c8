// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#pragma once
// Soft focus: repeated box blurs, close to a Gaussian of the given radius
// (in scene units: a grid painted at a scale is blurred that much more).

#include "assets/paint/Image.h"

namespace paint {

void blur(Mask& m, int radius);
void blur(Image& img, int radius);

// Adds a blurred copy of the picture to itself: light bleeding into the dark
// around it, as glowing things do.
void bloom(Image& img, int radius, float strength);

}  // namespace paint
