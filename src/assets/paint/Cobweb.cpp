// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#include "assets/paint/Cobweb.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "assets/paint/Noise.h"
#include "assets/paint/Shapes.h"

namespace paint {

namespace {

// Fills one strand as a distance field around the segment from a to b, looking for pixels only in
// a box built from its two ends.
void thread(Image& img, Vec2 a, Vec2 b, Color colour, float opacity) {
    const std::array<Vec2, 2> ends{a, b};
    fillShape(img, boxOf(ends, 2), [&](Vec2 p) { return sdSegment(p, a, b, 0.35f); }, colour, opacity);
}

}  // namespace

void paintCobweb(Image& img, Vec2 corner, int dx, int dy, float size, Color colour, std::uint32_t seed) {
    // Spokes and rings draw from this one generator in turn, so an added or reordered draw changes
    // the whole web.
    Rng rng(seed);
    constexpr int kSpokes = 7;
    std::vector<float> angles, reach;
    for (int i = 0; i < kSpokes; ++i) {
        // Dividing by kSpokes - 1 spans the full quarter: unjittered, spoke 3 gets 3 / 6, or 45
        // degrees. Jitter of a quarter step keeps spokes in order, which the rings rely on when
        // joining i to i + 1.
        const float t = (static_cast<float>(i) + rng.uniform(-0.25f, 0.25f)) / (kSpokes - 1);
        angles.push_back(std::clamp(t, 0.0f, 1.0f) * kPi / 2);
        reach.push_back(size * rng.uniform(0.8f, 1.0f));
    }
    auto point = [&](int spoke, float r) {
        const float a = angles[static_cast<std::size_t>(spoke)];
        return corner + Vec2{std::cos(a) * static_cast<float>(dx), std::sin(a) * static_cast<float>(dy)} * r;
    };
    for (int i = 0; i < kSpokes; ++i) thread(img, corner, point(i, reach[static_cast<std::size_t>(i)]), colour, 0.55f);
    // The spiral, sagging a little between the spokes.
    for (float r = size * 0.15f; r < size * 0.95f; r += size * rng.uniform(0.09f, 0.14f)) {
        for (int i = 0; i + 1 < kSpokes; ++i) {
            // A ring never passes a spoke's tip: at r = 90 a spoke reaching 82 is joined at 82.
            const float r1 = std::min(r, reach[static_cast<std::size_t>(i)]);
            const float r2 = std::min(r, reach[static_cast<std::size_t>(i + 1)]);
            const Vec2 a = point(i, r1), b = point(i + 1, r2);
            const Vec2 mid = lerp(a, b, 0.5f);
            // Pulls the middle 8% towards the corner, so 50 pixels out becomes 46.
            const Vec2 sag = mid + (corner - mid) * 0.08f;
            thread(img, a, sag, colour, 0.4f);
            thread(img, sag, b, colour, 0.4f);
        }
    }
}

}  // namespace paint
