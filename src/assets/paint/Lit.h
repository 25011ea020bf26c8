// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#pragma once
// Solid shapes lit by the moon: a bright rim where the outline faces the
// light and a shadow along the far side.

#include <cmath>

#include "assets/paint/Shapes.h"

namespace paint {

struct Lighting {
    Vec2 toLight{0.6f, -0.8f};  // unit direction from the scene towards the moon
    Color rim = hex(0xB8C8E0);
    float rimStrength = 0.55f;
    float rimWidth = 3.0f;       // pixels
    float shadowStrength = 0.5f;
    float shadowWidth = 10.0f;   // pixels
};

// Outward normal of a shape at p, from its distance field.
template <class Sdf>
Vec2 normalOf(Sdf& sdf, Vec2 p) {
    const float e = 0.75f;
    return normalize({sdf({p.x + e, p.y}) - sdf({p.x - e, p.y}), sdf({p.x, p.y + e}) - sdf({p.x, p.y - e})});
}

// Paints the shape with base(x, y) and the lighting above. If solid is given,
// the shape's coverage is added to it.
template <class Sdf, class Base>
void litShape(Image& img, Box bb, Sdf&& sdf, Base&& base, const Lighting& light, Mask* solid = nullptr) {
    forEachCovered(img.width(), img.height(), bb, sdf, [&](int x, int y, float cover, float d) {
        const Vec2 p{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f};
        const Vec2 n = normalOf(sdf, p);
        const float facing = dot(n, light.toLight);
        const float inside = std::max(-d, 0.0f);
        Color c = base(x, y);
        if (facing > 0) c = c + light.rim * (light.rimStrength * facing * std::exp(-inside / light.rimWidth));
        if (facing < 0) c = c * (1.0f + light.shadowStrength * facing * std::exp(-inside / light.shadowWidth));
        blend(img, x, y, c, cover);
        if (solid) solid->at(x, y) = std::max(solid->at(x, y), cover);
    });
}

}  // namespace paint
