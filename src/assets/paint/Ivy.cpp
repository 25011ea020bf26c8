// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#include "assets/paint/Ivy.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "assets/paint/Noise.h"
#include "assets/paint/Shapes.h"

namespace paint {

namespace {

void leaf(Image& img, Flags& open, Vec2 stem, float angle, float size, float shade) {
    // A pointed leaf: two circles' overlap, turned to hang from its stalk.
    const Vec2 dir{std::cos(angle), std::sin(angle)};
    const Vec2 c = stem + dir * size;
    const Vec2 side{-dir.y, dir.x};
    auto sdf = [&](Vec2 p) {
        return std::max(sdCircle(p, c + side * (size * 0.55f), size * 1.05f), sdCircle(p, c - side * (size * 0.55f), size * 1.05f));
    };
    shadeShape(img, boxAround(c, size * 1.5f), sdf, [&](int x, int y, float d) {
        // Lit along the upper edge, with a darker vein down the middle.
        const Vec2 p = img.scenePoint(x, y);
        const float vein = std::abs(dot(p - c, side));
        Color col = Color{0.07f, 0.15f, 0.06f} * shade;
        if (vein < 0.6f) col = col * 0.6f;
        if (d > -1.2f && p.y < c.y) col = col + Color{0.06f, 0.09f, 0.08f};
        return col;
    });
    clearCovered(open, boxAround(c, size * 1.5f), sdf);
}

}  // namespace

void paintIvy(Image& img, Flags& open, Vec2 top, float length, std::uint32_t seed) {
    // The tendril grows down at most a step a step, its leaves within some
    // 21 scene units of it: a band of rows well clear of all that (a band of
    // a picture painted in bands) has nothing of it to paint.
    constexpr float kReach = 40.0f;
    const float s = img.scale();
    if ((top.y + length + kReach) * s < static_cast<float>(img.top()) ||
        (top.y - kReach) * s > static_cast<float>(img.bottom()))
        return;
    Rng rng(seed);
    const Noise sway(seed + 1);
    Vec2 a = top;
    float grown = 0;
    int n = 0;
    while (grown < length) {
        const float step = 3.0f;
        const float drift = 1.6f * (sway.value(grown / 40.0f, 0.5f) - 0.5f);
        const Vec2 b = a + normalize(Vec2{drift, 1.0f}) * step;
        const float r = 1.3f * (1.0f - 0.5f * grown / length);
        fillShape(img, boxOf(std::array<Vec2, 2>{a, b}, r + 1), [&](Vec2 p) { return sdSegment(p, a, b, r); },
                  Color{0.06f, 0.05f, 0.03f});
        clearCovered(open, boxOf(std::array<Vec2, 2>{a, b}, r + 1), [&](Vec2 p) { return sdSegment(p, a, b, r); });
        if (++n % 2 == 0) {
            const float sideAngle = (n % 4 == 0 ? 0.5f : 2.6f) + rng.uniform(-0.35f, 0.35f);
            leaf(img, open, b, sideAngle, rng.uniform(4.5f, 7.5f) * (1.0f - 0.4f * grown / length),
                 rng.uniform(0.7f, 1.3f));
        }
        a = b;
        grown += step;
    }
}

}  // namespace paint
