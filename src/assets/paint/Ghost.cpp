#include "assets/paint/Ghost.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "assets/paint/Blur.h"
#include "assets/paint/Noise.h"
#include "assets/paint/Shapes.h"

namespace paint {

namespace {

// How far a point lies inside an ellipse of the given radii, 0 at the centre and 1 on the rim.
float ellipseRadius(Vec2 q, Vec2 r) { return std::sqrt((q.x * q.x) / (r.x * r.x) + (q.y * q.y) / (r.y * r.y)); }

}  // namespace

void paintGhostFace(Image& img, Mask* solid, const GhostFace& f) {
    const Noise smoke(f.seed), skin(f.seed + 11);
    const float reach = std::max(f.radius.x, f.radius.y) * 1.5f;
    const Box bb = boxAround(f.centre, reach);
    const float slant = f.eyeSlant;
    for (int y = std::max(bb.y0, 0); y < std::min(bb.y1, img.height()); ++y)
        for (int x = std::max(bb.x0, 0); x < std::min(bb.x1, img.width()); ++x) {
            const Vec2 p{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f};
            const Vec2 q = rotate(p - f.centre, -f.tilt);
            const Vec2 n{q.x / f.radius.x, q.y / f.radius.y};
            // The head: an egg narrowing to the chin, its outline frayed into smoke.
            const float nx = n.x * (1.0f + f.jaw * std::max(0.0f, n.y));
            const float rr = std::sqrt(nx * nx + n.y * n.y);
            const float angle = std::atan2(n.y, n.x);
            const float fray = f.wisps * 0.22f * (smoke.fbm(std::cos(angle) * 2.5f + rr * 1.5f, std::sin(angle) * 2.5f + 4.0f, 4) - 0.5f);
            const float edge = rr - 1.0f - fray;
            const float density = smoothstep(0.1f, -0.3f, edge);
            const float halo = 0.22f * std::exp(-std::max(edge, 0.0f) * 9.0f);
            if (density <= 0.001f && halo <= 0.004f) continue;

            // Light and shade of the face.
            const float texture = 0.72f + 0.4f * skin.fbm(p.x / 22.0f, p.y / 22.0f, 4);
            float shape = 0.8f + 0.25f * std::exp(-((n.y + 0.5f) * (n.y + 0.5f)) / 0.06f) - 0.25f * std::max(0.0f, rr - 0.6f);
            float dark = 0, shadow = 0, glint = 0, tear = 0;
            const float mouthHalf = 0.05f + 0.3f * f.mouthOpen;
            const float mouthCentre = 0.55f + std::max(0.0f, mouthHalf - 0.35f) * 0.6f;
            const float mouthTop = mouthCentre - mouthHalf;
            for (int side = -1; side <= 1; side += 2) {
                const float s = static_cast<float>(side);
                Vec2 e = rotate(Vec2{n.x - 0.36f * s, n.y + 0.06f}, slant * s);
                // Sockets are teardrops, running down into the cheeks.
                if (e.y > 0) e.y *= 0.7f;
                const float er = ellipseRadius(e, {0.17f * f.eyeSize, 0.2f * f.eyeSize});
                dark = std::max(dark, smoothstep(1.0f, 0.72f, er));
                shadow = std::max(shadow, 0.65f * smoothstep(2.1f, 0.9f, er));
                glint = std::max(glint, std::exp(-er * er * 9.0f));
                // Hollow cheeks.
                const float cr = ellipseRadius({n.x - 0.47f * s, n.y - 0.32f}, {0.2f, 0.26f});
                shadow = std::max(shadow, 0.35f * smoothstep(1.2f, 0.3f, cr));
                // Nostrils, unless a scream has left no room for them.
                if (mouthTop > 0.3f) {
                    const float nr = ellipseRadius({n.x - 0.07f * s, n.y - 0.26f}, {0.035f, 0.07f});
                    dark = std::max(dark, 0.85f * smoothstep(1.0f, 0.6f, nr));
                }
                if (f.bloodTears) {
                    // A thin trail from the lower lid down the cheek, wavering.
                    const float tx = n.x - 0.36f * s - 0.02f * std::sin(n.y * 18.0f + s);
                    const float along = n.y - 0.12f;
                    if (along > 0 && along < 0.55f) tear = std::max(tear, smoothstep(0.03f, 0.0f, std::abs(tx)) * (1.0f - along / 0.55f));
                }
            }
            const float mr = ellipseRadius({n.x, n.y - mouthCentre}, {0.19f * f.mouthWidth, mouthHalf});
            dark = std::max(dark, smoothstep(1.0f, 0.78f, mr));
            shadow = std::max(shadow, 0.55f * smoothstep(1.7f, 0.95f, mr));
            shape *= 1.0f - shadow;

            const float glow = std::min(1.0f, density * texture * shape + halo * (1.0f - density));
            Color& px = img.at(x, y);
            px = mix(px, f.light * (0.35f + 0.75f * texture * shape), glow * f.opacity);
            const float hollow = dark * density * f.opacity;
            px = px * (1.0f - hollow);
            // Hollows stay a solid, deep dark rather than holes.
            const float floor = 0.03f * density;
            px = Color{std::max(px.r, floor), std::max(px.g, floor), std::max(px.b, floor * 1.2f)};
            if (f.eyeLight.r + f.eyeLight.g + f.eyeLight.b > 0) px = px + f.eyeLight * (glint * density * f.opacity);
            if (tear > 0) px = mix(px, hex(0x8A0008), tear * density * f.opacity);
            if (f.blackHollows && dark * density > 0.85f && glint < 0.3f) px = Color{};
            if (solid) solid->at(x, y) = std::max(solid->at(x, y), std::max(glow, hollow) > 0.02f ? 1.0f : 0.0f);
        }
}

HandShape::HandShape(const GhostHand& h) {
    const Vec2 dir{std::cos(h.angle), std::sin(h.angle)};
    const float flip = h.left ? -1.0f : 1.0f;
    const Vec2 side = Vec2{-dir.y, dir.x} * flip;
    const float s = h.size;
    auto add = [&](Vec2 a, Vec2 b, float ra, float rb) {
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

float HandShape::operator()(Vec2 p) const {
    float d = sdEllipse(p, palm_, palmRadius_, palmAngle_);
    const float k = palmRadius_.y * 0.25f;
    for (int i = 0; i < count_; ++i) {
        const Bone& b = bones_[i];
        d = opSmoothUnion(d, sdTaper(p, b.a, b.b, b.ra, b.rb), k);
    }
    return std::min(d, claws(p));
}

void paintGhostHand(Image& img, Mask* solid, const GhostHand& hand, Color light, float opacity, std::uint32_t seed) {
    const HandShape shape(hand);
    const Noise smoke(seed);
    const Vec2 dir{std::cos(hand.angle), std::sin(hand.angle)};
    const float s = hand.size;
    const float pad = 0.3f * s;
    const Box bb{static_cast<int>(shape.lo().x - pad), static_cast<int>(shape.lo().y - pad),
                 static_cast<int>(shape.hi().x + pad), static_cast<int>(shape.hi().y + pad)};
    for (int y = std::max(bb.y0, 0); y < std::min(bb.y1, img.height()); ++y)
        for (int x = std::max(bb.x0, 0); x < std::min(bb.x1, img.width()); ++x) {
            const Vec2 p{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f};
            const float d = shape(p);
            const float density = smoothstep(0.015f * s, -0.03f * s, d);
            const float halo = 0.1f * std::exp(-std::max(d, 0.0f) / (0.03f * s));
            // The forearm melts into smoke away from the wrist.
            const float along = dot(p - hand.wrist, dir) / s;
            const float fade = smoothstep(-hand.arm, -0.1f, along + 0.3f * (smoke.value(p.x / 30, p.y / 30) - 0.5f));
            const float a = (density + halo * (1.0f - density)) * fade;
            if (a <= 0.003f) continue;
            const float texture = 0.55f + 0.7f * smoke.fbm(p.x / 18.0f, p.y / 18.0f, 4);
            // Brighter along the outline, as ghosts are.
            const float rim = 1.0f + 0.5f * std::exp(d / (0.03f * s));
            Color c = light * (texture * rim * 0.8f);
            if (shape.claws(p) < 0) c = mix(c, hex(0xE8DCA8), 0.6f);
            Color& px = img.at(x, y);
            px = mix(px, c, std::min(1.0f, a * opacity));
            if (solid && a * opacity > 0.02f) solid->at(x, y) = 1.0f;
        }
}


void paintShroud(Image& img, Mask* solid, Vec2 neck, float width, float length, Color light, float opacity,
                 std::uint32_t seed) {
    const Noise streaks(seed), drift(seed + 5);
    const int y0 = std::max(0, static_cast<int>(neck.y));
    const int y1 = std::min(img.height(), static_cast<int>(neck.y + length));
    for (int y = y0; y < y1; ++y) {
        const float t = (static_cast<float>(y) - neck.y) / length;  // 0 at the neck, 1 at the hem
        const float half = width * (0.35f + 0.9f * std::sqrt(t));
        const float sway = width * 0.25f * (drift.value(static_cast<float>(y) / 90.0f, 0.5f) - 0.5f);
        const int x0 = std::max(0, static_cast<int>(neck.x + sway - half * 1.3f));
        const int x1 = std::min(img.width(), static_cast<int>(neck.x + sway + half * 1.3f));
        for (int x = x0; x < x1; ++x) {
            const float u = (static_cast<float>(x) - neck.x - sway) / half;
            // Vertical streaks: noise stretched along the fall of the cloth.
            const float s = streaks.fbm(u * 3.0f + 10.0f, static_cast<float>(y) / 160.0f, 4);
            const float body = smoothstep(1.0f + 0.3f * (s - 0.5f), 0.5f, std::abs(u));
            const float fade = (1.0f - smoothstep(0.45f, 1.0f, t + 0.3f * (s - 0.5f))) * smoothstep(0.0f, 0.08f, t);
            const float a = body * fade * (0.35f + 0.65f * s) * opacity;
            if (a <= 0.003f) continue;
            Color& px = img.at(x, y);
            px = mix(px, light * (0.5f + 0.6f * s), std::min(1.0f, a));
            if (solid && a > 0.02f) solid->at(x, y) = 1.0f;
        }
    }
}

void paintHair(Image& img, const GhostFace& face, float length, Color colour, float opacity, std::uint32_t seed) {
    Rng rng(seed);
    const Noise wave(seed + 3);
    Image layer(img.width(), img.height());
    Mask cover(img.width(), img.height());
    const Vec2 r = face.radius * 1.04f;
    for (int i = 0; i < 90; ++i) {
        const float side = i % 2 == 0 ? -1.0f : 1.0f;
        // Strands leave the parting, follow the skull round to the side and
        // hang down from there, some across the face.
        const float partAt = rng.uniform(0.0f, 0.12f);
        const float dropAt = rng.uniform(0.35f, 0.95f);  // where around the head the strand lets go
        const float len = length * rng.uniform(0.6f, 1.0f);
        const float shade = rng.uniform(0.5f, 1.0f);
        const float phase = rng.uniform(0.0f, 100.0f);
        const float width = rng.uniform(0.8f, 1.8f);
        Vec2 prev{};
        const int steps = 120;
        for (int k = 0; k <= steps; ++k) {
            const float t = static_cast<float>(k) / steps;
            Vec2 p;
            const float around = t / 0.3f;  // the first part of a strand runs round the skull
            if (around < 1.0f) {
                const float ang = -kPi / 2 + side * (partAt + (dropAt - partAt) * around) * kPi / 2;
                p = {std::cos(ang) * r.x, std::sin(ang) * r.y};
            } else {
                const float ang = -kPi / 2 + side * dropAt * kPi / 2;
                const Vec2 from{std::cos(ang) * r.x, std::sin(ang) * r.y};
                const float down = (t - 0.3f) / 0.7f;
                const float sway = 14.0f * (wave.value(phase + down * 4.0f, 0.7f) - 0.5f) * down;
                p = from + Vec2{sway + side * 10.0f * down, down * len};
            }
            p = rotate(p, face.tilt) + face.centre;
            if (k > 0) {
                const float rad = width * (1.0f - 0.5f * t);
                const float fade = 1.0f - smoothstep(0.7f, 1.0f, t);
                forEachCovered(img.width(), img.height(), boxOf(std::array<Vec2, 2>{prev, p}, rad + 1),
                               [&](Vec2 q) { return sdSegment(q, prev, p, rad); },
                               [&](int x, int y, float c, float) {
                                   const float a = c * fade;
                                   if (a > cover.at(x, y)) {
                                       cover.at(x, y) = a;
                                       layer.at(x, y) = colour * shade;
                                   }
                               });
            }
            prev = p;
        }
    }
    // Soften the strands a little so they read as hair, not wire.
    blur(cover, 2);
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (cover.at(x, y) > 0) blend(img, x, y, layer.at(x, y), cover.at(x, y) * opacity);
}

}  // namespace paint
