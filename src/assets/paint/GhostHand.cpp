// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

// The hands of ghosts: long fingers, hooked claws, a forearm melting into smoke.

#include "assets/paint/Ghost.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "assets/paint/Blur.h"
#include "assets/paint/Noise.h"
#include "assets/paint/Rows.h"
#include "assets/paint/Shapes.h"

namespace paint {

// Builds a hand from tapered bones around an elliptical palm and paints it as a glowing, partly
// transparent shape. The constructor lays out the bones, the claws and a box around them; the
// distance queries afterwards read that state without changing it. The painter measures each pixel
// of the padded box once, turns the distance into density and halo, fades the forearm with noise
// and blends the result into the image. Lengths scale with the hand's size, which must be above
// zero because the painter divides by it.
HandShape::HandShape(const GhostHand& h) {
    const Vec2 dir{std::cos(h.angle), std::sin(h.angle)};
    const float flip = h.left ? -1.0f : 1.0f;
    // Mirroring goes through flip alone: side and each angle offset take its sign, so the thumb
    // stays at minus side on either hand.
    const Vec2 side = Vec2{-dir.y, dir.x} * flip;
    const float s = h.size;
    auto add = [&](Vec2 a, Vec2 b, float ra, float rb) {
        // The layout uses 15 bones: one forearm, twelve in the fingers, two in the thumb. Past 20
        // they would be dropped silently.
        if (count_ < 20) bones_[count_++] = {a, b, ra, rb};
    };
    // Forearm.
    add(h.wrist - dir * (h.arm * s), h.wrist + dir * (0.05f * s), 0.13f * s, 0.11f * s);
    palm_ = h.wrist + dir * (0.2f * s);
    palmRadius_ = {0.2f * s, 0.17f * s};
    palmAngle_ = h.angle;
    // Four fingers fanning out, each bending at its joints into a hook.
    const float across[4] = {-0.12f, -0.04f, 0.04f, 0.12f};
    const float fan[4] = {-0.38f, -0.13f, 0.1f, 0.34f};
    const float len[4] = {0.5f, 0.6f, 0.57f, 0.45f};
    for (int i = 0; i < 4; ++i) {
        Vec2 a = h.wrist + dir * (0.34f * s) + side * (across[i] * s);
        float ang = h.angle + fan[i] * h.spread * flip;
        // The shares add up to 1, so len is the finger's whole length without its claw: 0.6 splits
        // into 0.252, 0.198 and 0.15.
        const float part[3] = {0.42f, 0.33f, 0.25f};
        float r = 0.05f * s;
        for (int j = 0; j < 3; ++j) {
            const Vec2 b = a + Vec2{std::cos(ang), std::sin(ang)} * (len[i] * part[j] * s);
            add(a, b, r, r * 0.85f);
            r *= 0.85f;
            a = b;
            ang += h.curl * 0.55f * flip;
        }
        // The claw: a pointed nail beyond the last joint.
        const Vec2 tip = a + Vec2{std::cos(ang), std::sin(ang)} * (0.13f * s);
        if (clawCount_ < 5) clawBones_[clawCount_++] = {a, tip, r * 0.9f, 0.004f * s};
    }
    // Thumb.
    {
        Vec2 a = h.wrist + dir * (0.1f * s) - side * (0.15f * s);
        float ang = h.angle - 0.95f * h.spread * flip;
        for (int j = 0; j < 2; ++j) {
            const Vec2 b = a + Vec2{std::cos(ang), std::sin(ang)} * (0.19f * s);
            add(a, b, 0.055f * s, 0.045f * s);
            a = b;
            ang += h.curl * 0.5f * flip;
        }
        const Vec2 tip = a + Vec2{std::cos(ang), std::sin(ang)} * (0.11f * s);
        if (clawCount_ < 5) clawBones_[clawCount_++] = {a, tip, 0.04f * s, 0.004f * s};
    }
    lo_ = hi_ = h.wrist;
    auto grow = [&](Vec2 p, float r) {
        lo_ = {std::min(lo_.x, p.x - r), std::min(lo_.y, p.y - r)};
        hi_ = {std::max(hi_.x, p.x + r), std::max(hi_.y, p.y + r)};
    };
    for (int i = 0; i < count_; ++i) {
        grow(bones_[i].a, bones_[i].ra);
        grow(bones_[i].b, bones_[i].rb);
    }
    // The claw's base lies within the rounded end of the bone before it, so the tip alone can
    // widen the box.
    for (int i = 0; i < clawCount_; ++i) grow(clawBones_[i].b, 0.0f);
    grow(palm_, 0.25f * s);
}

float HandShape::claws(Vec2 p) const {
    float d = 1e9f;
    for (int i = 0; i < clawCount_; ++i) {
        const Bone& b = clawBones_[i];
        d = std::min(d, sdTaper(p, b.a, b.b, b.ra, b.rb));
    }
    return d;
}

float HandShape::withClaws(Vec2 p, float& clawDistance) const {
    float d = sdEllipse(p, palm_, palmRadius_, palmAngle_);
    // Blend width of the joints: 0.0425 of the hand's size, or 4.25 units at size 100.
    const float k = palmRadius_.y * 0.25f;
    for (int i = 0; i < count_; ++i) {
        const Bone& b = bones_[i];
        d = opSmoothUnion(d, sdTaper(p, b.a, b.b, b.ra, b.rb), k);
    }
    // Claws join by a plain minimum, since smoothing would round off their points.
    clawDistance = claws(p);
    return std::min(d, clawDistance);
}

float HandShape::operator()(Vec2 p) const {
    float clawDistance = 0;
    return withClaws(p, clawDistance);
}

void paintGhostHand(Image& img, Mask* solid, const GhostHand& hand, Color light, float opacity, std::uint32_t seed) {
    const HandShape shape(hand);
    const Noise smoke(seed);
    const Vec2 dir{std::cos(hand.angle), std::sin(hand.angle)};
    const float s = hand.size;
    // The halo drops below the 0.003 cutoff about 0.105 s from the outline, well inside this
    // margin.
    const float pad = 0.3f * s;
    const Box px = pixelsOf(img, {static_cast<int>(shape.lo().x - pad), static_cast<int>(shape.lo().y - pad),
                                  static_cast<int>(shape.hi().x + pad), static_cast<int>(shape.hi().y + pad)});
    eachRow(px.y0, px.y1, [&](int y) {
        // The lattice cells the smoke was last sampled in, along the row.
        Noise::Corners fadeNear;
        std::array<Noise::Corners, 4> textureNear;
        for (int x = px.x0; x < px.x1; ++x) {
            const Vec2 p = img.scenePoint(x, y);
            float claws = 0;
            const float d = shape.withClaws(p, claws);
            // Zero from 0.015 s outside, full from 0.03 s inside; a claw's tip, only 0.004 s
            // thick, gets about 0.38.
            const float density = smoothstep(0.015f * s, -0.03f * s, d);
            const float halo = 0.1f * std::exp(-std::max(d, 0.0f) / (0.03f * s));
            // The forearm melts into smoke away from the wrist.
            const float along = dot(p - hand.wrist, dir) / s;
            // With arm at 1 and the noise at 0.5, a point 0.55 behind the wrist gets half
            // strength. The arm must exceed 0.1 for the ramp to rise towards the wrist.
            const float fade =
                smoothstep(-hand.arm, -0.1f, along + 0.3f * (smoke.value(p.x / 30, p.y / 30, fadeNear) - 0.5f));
            // The halo fills only what density leaves: on the outline, 0.259 + 0.1 * 0.741 gives
            // 0.333.
            const float a = (density + halo * (1.0f - density)) * fade;
            if (a <= 0.003f) continue;
            const float texture = 0.55f + 0.7f * smoke.fbm(p.x / 18.0f, p.y / 18.0f, textureNear);
            // Brighter along the outline, as ghosts are.
            const float rim = 1.0f + 0.5f * std::exp(d / (0.03f * s));
            Color c = light * (texture * rim * 0.8f);
            if (claws < 0) c = mix(c, hex(0xE8DCA8), 0.6f);
            Color& px = img.at(x, y);
            px = mix(px, c, std::min(1.0f, a * opacity));
            // The mask is optional and shares the image's pixel coordinates. At opacity 0.5, a
            // must exceed 0.04 to count as solid.
            if (solid && a * opacity > 0.02f) solid->at(x, y) = 1.0f;
        }
    }, kCostlyRows);
}


}  // namespace paint
