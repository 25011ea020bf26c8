// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#pragma once
// Smooth layers (wide hazes) hold no detail finer than their blur, so a
// picture painted larger than its own size can paint them at its own size
// and spread them over its grid: the same layer for a fraction of the work.

#include "assets/paint/Image.h"

namespace paint {

// A picture at its own size (scale 1) spread bilinearly over a grid of the
// same scene size, between the middles of its pixels.
Image spreadOver(const Image& own, const Image& grid);

}  // namespace paint
