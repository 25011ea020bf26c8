// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

// The monuments of the graveyard: Celtic crosses, weeping angels and the
// dead hands reaching up between them.

#include "assets/paint/Monuments.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "assets/paint/Ghost.h"
#include "assets/paint/Noise.h"
#include "assets/paint/Tablet.h"

namespace paint {

namespace {

// Stone texture for the statues and crosses at scene point p of a picture
// painted at pixelsPerUnit: lighter than the wall. (near keeps the slate's
// cells along a row of pixels.)
Color statueStone(Vec2 p, float pixelsPerUnit, SlateNear& near) {
    const Color s = slate(p.x, p.y, 404, pixelsPerUnit, near);
    return s * 2.1f + Color{0.02f, 0.02f, 0.025f};
}

}  // namespace

void paintCelticCross(Image& img, Flags& open, Vec2 base, float height, float lean, const Lighting& light) {
    const float arm = height * 0.28f;
    auto sdf = [=](Vec2 p) {
        const Vec2 q = rotate(p - base, -lean);
        const float shaft = sdRoundBox(q, {0, -height * 0.5f}, {height * 0.07f, height * 0.5f}, 3);
        const float bar = sdRoundBox(q, {0, -height * 0.72f}, {arm, height * 0.065f}, 3);
        const float ring = std::abs(sdCircle(q, {0, -height * 0.72f}, height * 0.17f)) - height * 0.03f;
        const float step = sdRoundBox(q, {0, -height * 0.04f}, {height * 0.16f, height * 0.05f}, 2);
        return std::min({shaft, bar, ring, step});
    };
    const Box bb = boxAround(base - Vec2{0, height * 0.5f}, height * 0.6f);
    litShape(img, bb, sdf, [&img, near = SlateNear{}](int x, int y) mutable {
        return statueStone(cornerOf(img, x, y), img.scale(), near);
    }, light, open);
}

// A weeping angel on a plinth: hooded, face hidden in its hands, wings folded.
void paintWeepingAngel(Image& img, Flags& open, Vec2 base, float height, bool facingLeft, const Lighting& light) {
    const float s = height / 300.0f;
    const float f = facingLeft ? -1.0f : 1.0f;
    auto local = [=](Vec2 p) {
        Vec2 q = (p - base) * (1.0f / s);
        q.x *= f;
        return q;
    };
    static constexpr std::array<Vec2, 10> kRobe{{{-50, -46}, {-40, -100}, {-30, -140}, {-36, -180}, {-18, -198},
                                                 {18, -198}, {36, -180}, {30, -140}, {40, -100}, {50, -46}}};
    static constexpr std::array<Vec2, 6> kWing{{{20, -178}, {60, -272}, {78, -205}, {70, -130}, {52, -66}, {34, -112}}};
    auto wing = [](Vec2 q) {
        Vec2 m{std::abs(q.x), q.y};
        float d = sdPolygon(m, kWing);
        // Feathers: scallops bitten out of the outer edge.
        for (int i = 0; i < 5; ++i) d = opCut(d, sdCircle(m, {79.0f - 3.5f * static_cast<float>(i), -170.0f + 24.0f * static_cast<float>(i)}, 8));
        return d;
    };
    auto body = [=](Vec2 q) {
        const float plinth = std::min(sdRoundBox(q, {0, -14}, {68, 14}, 2), sdRoundBox(q, {0, -38}, {56, 10}, 2));
        const float robe = sdPolygon(q, kRobe);
        const float hood = opSmoothUnion(sdEllipse(q, {6, -217}, {23, 28}, 0.3f), robe, 8);
        const float arms = std::min(sdSegment(q, {30, -176}, {14, -204}, 8), sdSegment(q, {-26, -178}, {2, -206}, 8));
        const float hands = sdEllipse(q, {10, -210}, {13, 15}, 0.3f);
        return std::min({plinth, opSmoothUnion(hood, std::min(arms, hands), 4)});
    };
    auto sdf = [=](Vec2 p) {
        const Vec2 q = local(p);
        const float b = body(q);
        // The wings are no nearer than the box around their outline (the
        // feathers only bite into it): where the body is nearer than that
        // box, it is the nearer shape and the wings need not be worked out.
        // (The margin covers the rounding of the outline's distance.)
        const float ax = std::abs(q.x);
        const Vec2 outBox{std::max({20.0f - ax, ax - 78.0f, 0.0f}), std::max({-272.0f - q.y, q.y + 66.0f, 0.0f})};
        const float toBox = length(outBox);
        if (toBox > 0 && b < toBox - 0.01f) return b * s;
        return std::min(b, wing(q)) * s;
    };
    auto stone = [&, near = SlateNear{}](int x, int y) mutable {
        const Vec2 p = cornerOf(img, x, y);
        const Vec2 q = local(p);
        Color c = statueStone(p, img.scale(), near);
        // Lit from above; the wings behind the body lie in its shadow.
        c = c * (0.8f + 0.35f * smoothstep(-40.0f, -260.0f, q.y));
        if (body(q) > 0) {
            c = c * 0.7f;
            // Feathers: rows of rounded tips, each row overlapping the one below.
            const float ax = std::abs(q.x);
            const float rowF = (q.y + 0.012f * (ax - 50.0f) * (ax - 50.0f)) / 15.0f;
            const float row = std::floor(rowF);
            const float colF = ax / 10.0f + 0.5f * (static_cast<int>(row) & 1);
            const float tip = std::abs(colF - std::floor(colF) - 0.5f);  // 0 mid-feather, 0.5 between
            const float edge = rowF - row - (0.86f - 0.4f * tip * tip * 4.0f);
            if (edge > 0 && edge < 0.14f) c = c * 0.68f;                   // the shadow under a tip
            else if (tip > 0.45f && rowF - row < 0.46f) c = c * 0.82f;     // the gap between two feathers
            else c = c * (0.9f + 0.25f * (rowF - row));
        } else if (q.y < -46 && q.y > -198) {
            c = c * (0.82f + 0.18f * std::cos(q.x * 0.3f + q.y * 0.02f));  // folds of the robe
        }
        if (sdEllipse(q, {0, -214}, {12, 16}) < 0) c = c * 0.3f;  // the dark inside the hood
        return c;
    };
    const Box bb = boxAround(base - Vec2{0, height * 0.5f}, height * 0.3f, height * 0.5f);
    litShape(img, bb, sdf, stone, light, open);
    // Something looks out from under the hood.
    for (int side = -1; side <= 1; side += 2) {
        const Vec2 eye = base + Vec2{f * (static_cast<float>(side) * 5.5f - 1.0f), -217.0f} * s;
        const float r = 1.7f * s;
        const Box eb = boxAround(eye, r * 5);
        for (int y = std::max(img.toPixels(eb.y0), img.top()); y < std::min(img.toPixels(eb.y1), img.bottom()); ++y)
            for (int x = img.toPixels(eb.x0); x < img.toPixels(eb.x1); ++x) {
                const float d = length(img.scenePoint(x, y) - eye) / r;
                addLight(img, x, y, hex(0xFF2010), std::exp(-d * d * 0.5f) * 0.9f);
            }
    }
}

// A dead hand reaching up out of the earth.
void paintReachingHand(Image& img, Flags& open, Vec2 wrist, float size, float angle, bool left, const Lighting& light,
                       std::uint32_t seed) {
    GhostHand pose;
    pose.wrist = wrist;
    pose.size = size;
    pose.angle = angle;
    pose.curl = 0.45f;
    pose.spread = 0.9f;
    pose.left = left;
    pose.arm = 0.55f;  // down into the heap of earth it broke through
    const HandShape shape(pose);
    const Noise rot(seed);
    auto flesh = [&, rotNear = std::array<Noise::Corners, 3>{}](int x, int y) mutable {
        const Vec2 p = cornerOf(img, x, y);
        const float n = rot.fbm(p.x / 6.0f, p.y / 6.0f, rotNear);
        return mix(hex(0x4A5240), hex(0x7A7C62), n) * 0.8f;
    };
    const Box bb{static_cast<int>(shape.lo().x) - 2, static_cast<int>(shape.lo().y) - 2,
                 static_cast<int>(shape.hi().x) + 2, static_cast<int>(shape.hi().y) + 2};
    litShape(img, bb, shape, flesh, light, open);
}

}  // namespace paint
