// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#include "assets/paint/Noise.h"

#include <cmath>

namespace paint {

namespace {
float fade(float t) { return t * t * t * (t * (t * 6.0f - 15.0f) + 10.0f); }
}  // namespace

float Noise::value(float x, float y) const {
    const float fx = std::floor(x), fy = std::floor(y);
    const auto ix = static_cast<std::int32_t>(fx), iy = static_cast<std::int32_t>(fy);
    const float tx = fade(x - fx), ty = fade(y - fy);
    const float a = hash01(ix, iy, seed_), b = hash01(ix + 1, iy, seed_);
    const float c = hash01(ix, iy + 1, seed_), d = hash01(ix + 1, iy + 1, seed_);
    const float top = a + (b - a) * tx, bottom = c + (d - c) * tx;
    return top + (bottom - top) * ty;
}

float Noise::fbm(float x, float y, int octaves) const {
    float sum = 0, amp = 0.5f, norm = 0;
    for (int i = 0; i < octaves; ++i) {
        // Each octave is shifted so that the lattices do not line up.
        sum += amp * Noise(seed_ + static_cast<std::uint32_t>(i) * 101u).value(x + 17.3f * static_cast<float>(i), y - 9.1f * static_cast<float>(i));
        norm += amp;
        amp *= 0.5f;
        x *= 2.0f;
        y *= 2.0f;
    }
    return sum / norm;
}

float Noise::ridged(float x, float y, int octaves) const {
    float sum = 0, amp = 0.5f, norm = 0;
    for (int i = 0; i < octaves; ++i) {
        const float n = Noise(seed_ + static_cast<std::uint32_t>(i) * 131u).value(x, y);
        const float r = 1.0f - std::abs(2.0f * n - 1.0f);
        sum += amp * r * r;
        norm += amp;
        amp *= 0.5f;
        x *= 2.0f;
        y *= 2.0f;
    }
    return sum / norm;
}

Noise::Cell Noise::cells(float x, float y) const {
    const auto ix = static_cast<std::int32_t>(std::floor(x)), iy = static_cast<std::int32_t>(std::floor(y));
    float best = 1e9f, second = 1e9f;
    std::uint32_t id = 0;
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
            const std::int32_t cx = ix + dx, cy = iy + dy;
            const float px = static_cast<float>(cx) + hash01(cx, cy, seed_);
            const float py = static_cast<float>(cy) + hash01(cx, cy, seed_ ^ 0x5bd1e995u);
            const float d = std::hypot(px - x, py - y);
            if (d < best) {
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
