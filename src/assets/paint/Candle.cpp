// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#include "assets/paint/Candle.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "assets/paint/Shapes.h"

namespace paint {

void paintCandle(Image& img, Flags* open, Vec2 base, float height, float glowRadius) {
    const float w = height * 0.22f;
    const Vec2 flame = base - Vec2{0, height + w * 1.4f};
    // The glow first, so that the candle stands in it.
    const Box glowBox = boxAround(flame, glowRadius);
    const float s = img.scale();
    // A pixel's scene coordinates are those of its top-left corner, as at 1x.
    const auto corner = [s](int x, int y) { return Vec2{static_cast<float>(x) / s, static_cast<float>(y) / s}; };
    for (int y = std::max(img.toPixels(glowBox.y0), img.top()); y < std::min(img.toPixels(glowBox.y1), img.bottom()); ++y)
        for (int x = std::max(img.toPixels(glowBox.x0), 0); x < std::min(img.toPixels(glowBox.x1), img.width()); ++x) {
            const float d = length(corner(x, y) - flame) / glowRadius;
            if (d < 1) addLight(img, x, y, hex(0xFF8A30), 0.3f * (1 - d) * (1 - d));
        }
    auto wax = [&](Vec2 p) {
        // A stub of wax with a rounded, melted top and a run of wax down one side.
        const float stick = sdRoundBox(p, base - Vec2{0, height / 2}, {w, height / 2}, w * 0.4f);
        const float run = sdTaper(p, base - Vec2{-w * 0.7f, height * 0.95f}, base - Vec2{-w * 0.8f, height * 0.55f},
                                  w * 0.3f, w * 0.2f);
        return std::min(stick, run);
    };
    const Box waxBox = boxAround(base - Vec2{0, height / 2}, w * 2, height * 0.6f);
    shadeShape(img, waxBox, wax, [&](int x, int y, float) {
        const Vec2 p = corner(x, y);
        const float u = (p.x - base.x) / w;
        const float t = (base.y - p.y) / height;  // 0 at the foot, 1 at the top
        // Lit warmly from the flame above, brightest near the top and on the near side.
        return mix(hex(0x3A2A1C), hex(0xE8D2A8), std::clamp(0.35f + 0.6f * t - 0.25f * u * u, 0.0f, 1.0f));
    });
    fillShape(img, boxAround(flame + Vec2{0, w}, 2, w), [&](Vec2 p) {
        return sdSegment(p, flame + Vec2{0, w * 0.3f}, flame + Vec2{0, w * 1.5f}, 0.6f);
    }, hex(0x1A1008));
    auto fire = [&](Vec2 p) {
        const std::array<Vec2, 3> tip{{flame - Vec2{0, w * 2.2f}, flame + Vec2{-w * 0.55f, 0}, flame + Vec2{w * 0.55f, 0}}};
        return opSmoothUnion(sdCircle(p, flame, w * 0.6f), sdPolygon(p, tip), w * 0.4f);
    };
    shadeShape(img, boxAround(flame, w * 1.2f, w * 2.6f), fire, [&](int x, int y, float d) {
        const float core = std::clamp(-d / (w * 0.5f), 0.0f, 1.0f);
        const float up = std::clamp((flame.y - corner(x, y).y) / (w * 2.2f), 0.0f, 1.0f);
        return mix(mix(hex(0xFF7A10), hex(0xFFF6C8), core), hex(0xFF4A08), up * 0.5f);
    });
    if (open) {
        clearCovered(*open, waxBox, wax);
        clearCovered(*open, boxAround(flame, w * 1.2f, w * 2.6f), fire);
    }
}

}  // namespace paint
