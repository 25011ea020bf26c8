// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#pragma once
// The dark stone tablet behind the board, the high-score table and the menu.

#include <cstdint>

#include "assets/paint/Image.h"

namespace paint {

// A slab of dark slate, moonlit from above, with a groove cut around its
// edge. Calm enough that 20 × 20 blocks read clearly on it.
Image stoneTablet(int w, int h, std::uint32_t seed);

// Slate texture alone at x, y (for slabs drawn inside larger pictures).
Color slate(float x, float y, std::uint32_t seed);

}  // namespace paint
