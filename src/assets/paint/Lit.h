// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#pragma once
// Solid shapes lit by the moon: a bright rim where the outline faces the
// light and a shadow along the far side.

#include <algorithm>
#include <cmath>
#include <utility>

#include "assets/paint/Blur.h"
#include "assets/paint/BlurredRows.h"
#include "assets/paint/Rows.h"
#include "assets/paint/Shapes.h"

namespace paint {

struct Lighting {
    Vec2 toLight{0.6f, -0.8f};  // unit direction from the scene towards the moon
    Color rim = hex(0xB8C8E0);
    float rimStrength = 0.55f;
    float rimWidth = 3.0f;       // scene units
    float shadowStrength = 0.5f;
    float shadowWidth = 10.0f;   // scene units
};

// Outward normal of a shape at p, from its distance field.
template <class Sdf>
Vec2 normalOf(Sdf& sdf, Vec2 p) {
    const float e = 0.75f;
    return normalize({sdf({p.x + e, p.y}) - sdf({p.x - e, p.y}), sdf({p.x, p.y + e}) - sdf({p.x, p.y - e})});
}

// Where the top-left corner of pixel (x, y) lies in the scene: the point
// the stone and flesh textures are sampled at (at 1x, the pixel's own
// coordinates).
inline Vec2 cornerOf(const Image& img, int x, int y) {
    const float s = img.scale();
    return {static_cast<float>(x) / s, static_cast<float>(y) / s};
}

// Paints the shape with base(x, y) (x, y the pixel; cornerOf(img, x, y) is
// where it lies) and the lighting above, the shape and the light in scene
// units, then calls painted(x, y, cover) for every pixel it covered (from
// several threads, each for its own pixels). Each row of pixels is painted
// with a copy of base of its own, made before the row, so a base may keep
// what it worked out along the row (its noises' lattice cells) in itself.
template <class Sdf, class Base, class Painted>
void litShapeThen(Image& img, Box bb, Sdf&& sdf, Base&& base, const Lighting& light, Painted&& painted) {
    const Box px = pixelsOf(img, bb);
    eachRow(px.y0, px.y1, [&](int row) {
        auto rowBase = base;
        forEachCoveredInRow(img, px, row, sdf, [&](int x, int y, float cover, float d) {
            const Vec2 p = img.scenePoint(x, y);
            const Vec2 n = normalOf(sdf, p);
            const float facing = dot(n, light.toLight);
            const float inside = std::max(-d, 0.0f);
            Color c = rowBase(x, y);
            if (facing > 0) c = c + light.rim * (light.rimStrength * facing * std::exp(-inside / light.rimWidth));
            if (facing < 0) c = c * (1.0f + light.shadowStrength * facing * std::exp(-inside / light.shadowWidth));
            blend(img, x, y, c, cover);
            painted(x, y, cover);
        });
    }, img.whole() ? 32 : kCostlyRows);  // a band has few rows: share them out as the whole picture's are
}

// The same; if solid (of the picture's scale) is given, the shape's
// coverage is added to it.
template <class Sdf, class Base>
void litShape(Image& img, Box bb, Sdf&& sdf, Base&& base, const Lighting& light, Mask* solid = nullptr) {
    litShapeThen(img, bb, sdf, base, light, [solid](int x, int y, float cover) {
        if (solid) solid->at(x, y) = std::max(solid->at(x, y), cover);
    });
}

// The same, clearing the flag in open (of the picture's scale) of every
// pixel the shape covers at least half of.
template <class Sdf, class Base>
void litShape(Image& img, Box bb, Sdf&& sdf, Base&& base, const Lighting& light, Flags& open) {
    litShapeThen(img, bb, sdf, base, light, [&open](int x, int y, float cover) {
        if (cover >= 0.5f) open.at(x, y) = 0;
    });
}

// The soft shadow castShadow lays, for a picture painted a band at a time:
// made once for the picture (like: a grid of its size and scale, of any
// rows), lay(band) lays it over each band in turn, top to bottom, working
// out the blurred shadow only as far down as the band reaches. Or in two
// steps: reach(top, bottom) works it out over the picture's rows top …
// bottom - 1 (the bands in turn), and layHeld lays it over any of those
// rows, from several threads at once. The pixels are castShadow's, bit for
// bit.
class ShadowBands {
public:
    template <class Sdf>
    ShadowBands(const Image& like, Box bb, Sdf sdf, int radius, int dx, int dy, float opacity)
        : mask_(placed(like, bb, std::move(sdf), radius, dx, dy)), opacity_(opacity) {}
    void lay(Image& band) {
        reach(band.top(), band.bottom());
        layHeld(band);
    }
    void reach(int top, int bottom) { mask_.reach(top, bottom); }
    void layHeld(Image& band) const { mask_.stamp(band, Color{}, opacity_); }

private:
    // Rows of the shape's mask worked out at a time.
    static constexpr int kChunk = 16;
    // At 1x the shape's mask is of the whole picture, as the 1x pictures
    // were made; at a scale only around the shape, as far as the blur reaches.
    template <class Sdf>
    static PlacedBlur placed(const Image& like, Box bb, Sdf sdf, int radius, int dx, int dy) {
        if (like.unscaled()) {
            const Mask whole = Mask::band(like.sceneWidth(), like.sceneHeight(), 1.0, 0, 0);
            return PlacedBlur(BlurredRows<float>(like.sceneWidth(), like.sceneHeight(), 1.0, radius, kChunk,
                                                 [bb, sdf](Mask& rows) { maskShape(rows, bb, sdf); }),
                              whole, dx, dy);
        }
        const int reach = radius + 4;
        const Vec2 origin{static_cast<float>(bb.x0 - reach), static_cast<float>(bb.y0 - reach)};
        const Box inner{reach, reach, reach + bb.x1 - bb.x0, reach + bb.y1 - bb.y0};
        const int w = bb.x1 - bb.x0 + 2 * reach, h = bb.y1 - bb.y0 + 2 * reach;
        return PlacedBlur(BlurredRows<float>(w, h, like.exactScale(), radius, kChunk,
                                             [inner, origin, sdf](Mask& rows) {
                                                 maskShape(rows, inner, [&](Vec2 p) { return sdf(p + origin); });
                                             }),
                          Mask::band(w, h, like.exactScale(), 0, 0), bb.x0 - reach + dx, bb.y0 - reach + dy);
    }
    PlacedBlur mask_;
    float opacity_;
};

// Lays the soft shadow of the shape (blurred by radius, moved by dx, dy, all
// in scene units) over the picture. Over a band it works out the shadow
// from its top down to the band (a picture painted in many bands keeps a
// ShadowBands instead).
template <class Sdf>
void castShadow(Image& img, Box bb, Sdf&& sdf, int radius, int dx, int dy, float opacity) {
    if (!img.whole()) {
        ShadowBands(img, bb, sdf, radius, dx, dy, opacity).lay(img);
        return;
    }
    if (img.unscaled()) {
        // The shadow over the whole picture, as the 1x pictures were made.
        Mask shadow = Mask::like(img);
        maskShape(shadow, bb, sdf);
        blur(shadow, radius);
        stamp(img, shadow, dx, dy, Color{}, opacity);
        return;
    }
    // Only around the shape, as far as the blur reaches: at a scale the
    // picture is too large to blur whole for every shadow.
    const int reach = radius + 4;
    const Box around{bb.x0 - reach, bb.y0 - reach, bb.x1 + reach, bb.y1 + reach};
    const Vec2 origin{static_cast<float>(around.x0), static_cast<float>(around.y0)};
    Mask shadow = Mask::scaled(around.x1 - around.x0, around.y1 - around.y0, img.exactScale());
    maskShape(shadow, {reach, reach, reach + bb.x1 - bb.x0, reach + bb.y1 - bb.y0},
              [&](Vec2 p) { return sdf(p + origin); });
    blur(shadow, radius);
    stamp(img, shadow, around.x0 + dx, around.y0 + dy, Color{}, opacity);
}

}  // namespace paint
