// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#pragma once
// Dark shapes against the night sky: a dead tree and bats. Painted in a
// very dark colour but never true black, so that a flash of lightning
// behind the sky shows them up.

#include <cstdint>

#include "assets/paint/Image.h"
#include "assets/paint/Vec.h"

namespace paint {

// Adds the coverage of a dead, twisted tree growing up from root to the
// mask (each pixel keeps the larger coverage, so shapes share one mask).
void addDeadTree(Mask& m, Vec2 root, float height, float lean, std::uint32_t seed);

// Adds a bat with its wings spread, span wide, to the mask.
void addBat(Mask& m, Vec2 centre, float span, float flap);

}  // namespace paint
