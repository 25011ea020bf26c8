// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#pragma once
// Ivy hanging down over old stone.

#include <cstdint>

#include "assets/paint/Image.h"
#include "assets/paint/Vec.h"

namespace paint {

// A tendril of ivy hanging from top, about length pixels long, with leaves
// on both sides. It clears the flags in open of the pixels it covers at
// least half of.
void paintIvy(Image& img, Flags& open, Vec2 top, float length, std::uint32_t seed);

}  // namespace paint
