// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

// Ghost faces: a frayed, glowing head with hollow eyes and a gaping mouth.

#include "assets/paint/Ghost.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "assets/paint/Blur.h"
#include "assets/paint/Noise.h"
#include "assets/paint/Rows.h"
#include "assets/paint/Shapes.h"

namespace paint {

namespace {

// How far a point lies inside an ellipse of the given radii, 0 at the centre and 1 on the rim.
float ellipseRadius(Vec2 q, Vec2 r) { return std::sqrt((q.x * q.x) / (r.x * r.x) + (q.y * q.y) / (r.y * r.y)); }

}  // namespace

void paintGhostFace(Image& img, Mask* solid, const GhostFace& f) {
    const Noise smoke(f.seed), skin(f.seed + 11);
    const float reach = std::max(f.radius.x, f.radius.y) * 2.0f;
    const Box px = pixelsOf(img, boxAround(f.centre, reach));
    const float slant = f.eyeSlant;
    // The smoke frays the outline by at most 0.11 wisps; beyond farOut the
    // head's edge is more than 0.6 away, where neither its density nor its
    // halo shows, so those pixels are passed over before the costly noise.
    const float farOut = 1.6f + 0.11f * std::abs(f.wisps);
    // Every pixel is worked out on its own: the rows can be painted side by side.
    eachRow(px.y0, px.y1, [&](int y) {
        // The lattice cells the smoke and the skin were last sampled in, along the row.
        std::array<Noise::Corners, 4> smokeNear, skinNear;
        for (int x = px.x0; x < px.x1; ++x) {
            const Vec2 p = img.scenePoint(x, y);
            const Vec2 q = rotate(p - f.centre, -f.tilt);
            const Vec2 n{q.x / f.radius.x, q.y / f.radius.y};
            // The head: an egg narrowing to the chin, its outline frayed into smoke.
            const float nx = n.x * (1.0f + f.jaw * std::max(0.0f, n.y));
            const float rr = std::sqrt(nx * nx + n.y * n.y);
            if (rr > farOut) continue;
            const float angle = std::atan2(n.y, n.x);
            const float fray = f.wisps * 0.22f * (smoke.fbm(std::cos(angle) * 2.5f + rr * 1.5f, std::sin(angle) * 2.5f + 4.0f, smokeNear) - 0.5f);
            const float edge = rr - 1.0f - fray;
            const float density = smoothstep(0.1f, -0.3f, edge);
            const float halo = 0.22f * std::exp(-std::max(edge, 0.0f) * 9.0f);
            if (density <= 0.001f && halo <= 0.004f) continue;

            // Light and shade of the face.
            const float texture = 0.72f + 0.4f * skin.fbm(p.x / 22.0f, p.y / 22.0f, skinNear);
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
    }, kCostlyRows);
}

}  // namespace paint
