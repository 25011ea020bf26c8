// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#pragma once
// The dark stone tablet behind the board, the high-score table and the menu.

#include <cstdint>

#include "assets/paint/Image.h"

namespace paint {

// A slab of dark slate, w x h scene units painted at scale s, moonlit from
// above, with a groove cut around its edge. Calm enough that 20 × 20 blocks
// read clearly on it.
Image stoneTablet(int w, int h, std::uint32_t seed, double s = 1.0);

// Slate texture alone at scene point x, y (for slabs drawn inside larger
// pictures). Its finest grain keeps to the pixels of a picture painted at
// pixelsPerUnit, so the stone is as fine-grained at any scale.
Color slate(float x, float y, std::uint32_t seed, float pixelsPerUnit = 1.0f);

}  // namespace paint
