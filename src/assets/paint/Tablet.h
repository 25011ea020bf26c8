// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#pragma once
// The dark stone tablet behind the board, the high-score table and the menu.

#include <cstdint>

#include "assets/paint/Image.h"
#include "assets/paint/Lit.h"
#include "assets/paint/Noise.h"

namespace paint {

// A slab of dark slate, w x h scene units painted at scale s, moonlit from
// above, with a groove cut around its edge. Calm enough that 20 × 20 blocks
// read clearly on it.
Image stoneTablet(int w, int h, std::uint32_t seed, double s = 1.0);
// The same slab over the rows img holds (a band of it, say), as the whole
// slab has them: its size and scale are img's.
void paintStoneTablet(Image& img, std::uint32_t seed);

// Slate texture alone at scene point x, y (for slabs drawn inside larger
// pictures). Its finest grain keeps to the pixels of a picture painted at
// pixelsPerUnit, so the stone is as fine-grained at any scale.
Color slate(float x, float y, std::uint32_t seed, float pixelsPerUnit = 1.0f);

// The lattice cells the slate's noises were last sampled in, along a row
// of pixels.
struct SlateNear {
    std::array<Noise::Corners, 4> mottle;
    std::array<Noise::Corners, 3> veins;
    Noise::Corners grain;
};

// slate, through the cells kept in near: the very same colour, for less work
// along a row.
Color slate(float x, float y, std::uint32_t seed, float pixelsPerUnit, SlateNear& near);

// For litShape: the slate of the given seed, times brightness, at the top-left
// corner of pixel (x, y) of img, keeping its cells along each row.
inline auto slateOf(const Image& img, std::uint32_t seed, float brightness) {
    return [&img, seed, brightness, near = SlateNear{}](int x, int y) mutable {
        const Vec2 p = cornerOf(img, x, y);
        return slate(p.x, p.y, seed, img.scale(), near) * brightness;
    };
}

}  // namespace paint
