// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#pragma once
// The monuments of the graveyard, lit by the moon. Each clears the flags in
// open (of the picture's scale) of the pixels it covers at least half of.

#include <cstdint>

#include "assets/paint/Lit.h"

namespace paint {

// A Celtic cross standing on base, leaning by lean radians.
void paintCelticCross(Image& img, Flags& open, Vec2 base, float height, float lean, const Lighting& light);

// A weeping angel on a plinth: hooded, its face in its hands, wings folded.
void paintWeepingAngel(Image& img, Flags& open, Vec2 base, float height, bool facingLeft, const Lighting& light);

// A dead hand reaching up out of the earth, fingers pointing along angle.
void paintReachingHand(Image& img, Flags& open, Vec2 wrist, float size, float angle, bool left, const Lighting& light,
                       std::uint32_t seed);

}  // namespace paint
