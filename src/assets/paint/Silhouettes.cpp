// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#include "assets/paint/Silhouettes.h"

#include <array>
#include <cmath>

#include "assets/paint/Noise.h"
#include "assets/paint/Shapes.h"

namespace paint {

namespace {

// A limb and, after it, the limbs that fork from its end.
void branch(Mask& m, Rng& rng, Vec2 from, float angle, float length, float radius, int depth) {
    // Each limb bends a little along its length.
    Vec2 a = from;
    float ang = angle;
    const int parts = 3;
    for (int i = 0; i < parts; ++i) {
        ang += rng.uniform(-0.25f, 0.25f);
        const Vec2 b = a + Vec2{std::cos(ang), std::sin(ang)} * (length / parts);
        const float ra = radius * (1.0f - 0.25f * static_cast<float>(i) / parts);
        const float rb = radius * (1.0f - 0.25f * static_cast<float>(i + 1) / parts);
        const std::array<Vec2, 2> ends{a, b};
        maskShape(m, boxOf(ends, ra + 1), [&](Vec2 p) { return sdTaper(p, a, b, ra, rb); });
        a = b;
    }
    if (depth == 0 || radius < 0.6f) return;
    const int forks = depth > 4 ? 2 : rng.below(2, 4);
    for (int k = 0; k < forks; ++k) {
        const float spread = rng.uniform(0.35f, 0.8f) * (k % 2 == 0 ? -1.0f : 1.0f);
        branch(m, rng, a, ang + spread, length * rng.uniform(0.6f, 0.8f), radius * 0.65f, depth - 1);
    }
}

}  // namespace

void addDeadTree(Mask& m, Vec2 root, float height, float lean, std::uint32_t seed) {
    Rng rng(seed);
    branch(m, rng, root, -kPi / 2 + lean, height * 0.38f, height * 0.045f, 7);
}

void addBat(Mask& m, Vec2 c, float span, float flap) {
    const float s = span / 2;
    // One wing: a fan of finger bones with the skin scalloped between them.
    auto wing = [&](Vec2 p, float side) {
        const Vec2 q{(p.x - c.x) * side / s, (p.y - c.y) / s};
        const std::array<Vec2, 6> outline{{{0.05f, -0.08f}, {0.45f, -0.3f - flap}, {1.0f, -0.2f - flap * 1.3f},
                                           {0.8f, 0.15f}, {0.5f, 0.05f}, {0.1f, 0.18f}}};
        float d = sdPolygon(q, outline);
        // Scallops bitten out of the trailing edge.
        d = opCut(d, sdCircle(q, {0.65f, 0.22f}, 0.15f));
        d = opCut(d, sdCircle(q, {0.3f, 0.2f}, 0.12f));
        return d * s;
    };
    maskShape(m, boxAround(c, s * 1.1f, s * 0.8f), [&](Vec2 p) {
        const float body = sdEllipse(p, c, {s * 0.12f, s * 0.22f});
        const float head = sdCircle(p, c - Vec2{0, s * 0.22f}, s * 0.09f);
        return std::min({body, head, wing(p, 1.0f), wing(p, -1.0f)});
    });
}

}  // namespace paint
