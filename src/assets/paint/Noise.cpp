// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#include "assets/paint/Noise.h"

#include <cmath>

namespace paint {

// Scatters one hashed point in each lattice cell and searches the 3 by 3 cells around (x, y) for
// the two nearest.
Noise::Cell Noise::cells(float x, float y) const {
    const auto ix = static_cast<std::int32_t>(std::floor(x)), iy = static_cast<std::int32_t>(std::floor(y));
    float best = 1e9f, second = 1e9f;
    std::uint32_t id = 0;
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
            const std::int32_t cx = ix + dx, cy = iy + dy;
            const float px = static_cast<float>(cx) + hash01(cx, cy, seed_);
            // A different seed from px's; with the same one every point would lie on its cell's
            // diagonal.
            const float py = static_cast<float>(cy) + hash01(cx, cy, seed_ ^ 0x5bd1e995u);
            const float d = std::hypot(px - x, py - y);
            if (d < best) {
                // The old nearest becomes the runner-up: distances 0.5, then 0.3, leave an edge of
                // 0.2.
                second = best;
                best = d;
                id = hash(cx, cy, seed_ + 7u);
            } else if (d < second) {
                second = d;
            }
        }
    return {best, second - best, id};
}

}  // namespace paint
