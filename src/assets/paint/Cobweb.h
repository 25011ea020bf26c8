// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#pragma once
// Cobwebs strung across the corners of stones and panels.

#include <cstdint>

#include "assets/paint/Image.h"
#include "assets/paint/Vec.h"

namespace paint {

// A web spun in a corner: threads spreading from the corner point into the
// quarter towards direction (dx, dy), each of ±1, reaching size pixels.
void paintCobweb(Image& img, Vec2 corner, int dx, int dy, float size, Color colour, std::uint32_t seed);

}  // namespace paint
