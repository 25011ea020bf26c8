// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#include "assets/paint/Tablet.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "assets/paint/Lettering.h"
#include "assets/paint/Noise.h"
#include "assets/paint/Rows.h"
#include "assets/paint/Shapes.h"

namespace paint {

namespace {

// The slate's colour from its mottle, veins and grain.
Color slateColour(float m, float v, float g) {
    const float base = 0.085f + 0.05f * (m - 0.5f) + 0.012f * (g - 0.5f) + 0.03f * std::pow(v, 6.0f);
    return Color{base * 0.92f, base * 0.97f, base * 1.12f};
}

}  // namespace

Color slate(float x, float y, std::uint32_t seed, float pixelsPerUnit, SlateNear& near) {
    const Noise mottle(seed), veins(seed + 1), grain(seed + 2);
    const float m = mottle.fbm(x / 70.0f, y / 70.0f, near.mottle);
    const float v = veins.ridged(x / 160.0f + 3.0f, y / 90.0f, near.veins);
    const float g = grain.value(x * pixelsPerUnit * 0.7f, y * pixelsPerUnit * 0.7f, near.grain);
    return slateColour(m, v, g);
}

Color slate(float x, float y, std::uint32_t seed, float pixelsPerUnit) {
    const Noise mottle(seed), veins(seed + 1), grain(seed + 2);
    const float m = mottle.fbm(x / 70.0f, y / 70.0f, 4);
    const float v = veins.ridged(x / 160.0f + 3.0f, y / 90.0f, 3);
    const float g = grain.value(x * pixelsPerUnit * 0.7f, y * pixelsPerUnit * 0.7f);
    return slateColour(m, v, g);
}

namespace {

// A crack: a jagged line that wanders on and now and then forks.
void crack(Mask& m, Rng& rng, Vec2 from, float angle, float length, int forks) {
    Vec2 a = from;
    for (float run = 0; run < length;) {
        const float step = rng.uniform(4.0f, 9.0f);
        angle += rng.uniform(-0.6f, 0.6f);
        const Vec2 b = a + Vec2{std::cos(angle), std::sin(angle)} * step;
        const float width = 0.55f * (1.0f - 0.6f * run / length);
        maskShape(m, boxOf(std::array<Vec2, 2>{a, b}, 2), [&](Vec2 p) { return sdSegment(p, a, b, width); });
        if (forks > 0 && rng.uniform(0.0f, 1.0f) < 0.08f)
            crack(m, rng, b, angle + rng.uniform(-1.2f, 1.2f), (length - run) * 0.5f, forks - 1);
        a = b;
        run += step;
    }
}

// How the rim darkens or lights the stone, by the distance in from the
// tablet's border (scene units): the outer edge is dark, then plain stone,
// then the groove's dark cut and its lit lower lip, then plain stone again.
constexpr float kGroove = 9.0f;
constexpr float kRimSteps[] = {2.0f, kGroove - 1.5f, kGroove, kGroove + 1.2f};
constexpr float kRimShades[] = {0.5f, 1.0f, 0.35f, 1.6f, 1.0f};

// The rim's shade over a pixel reaching from edge - half to edge + half:
// at a scale the narrow bands fall across pixels, and a pixel takes each
// band's share, so the groove is as even on every side.
float rimOver(float edge, float half) {
    const float a = edge - half, b = edge + half;
    float sum = 0, from = a;
    for (int i = 0; i <= 4; ++i) {
        const float to = i < 4 ? std::min(b, kRimSteps[i]) : b;
        if (to > from) {
            sum += (to - from) * kRimShades[i];
            from = to;
        }
    }
    return sum / (b - a);
}

}  // namespace

Image stoneTablet(int w, int h, std::uint32_t seed, double s) {
    Image img = Image::scaled(w, h, s);
    paintStoneTablet(img, seed);
    return img;
}

void paintStoneTablet(Image& img, std::uint32_t seed) {
    const int w = img.sceneWidth(), h = img.sceneHeight();
    const float fw = static_cast<float>(w), fh = static_cast<float>(h);
    const float halfPixel = 0.5f / img.scale();
    eachRow(img.top(), img.bottom(), [&](int y) {
        SlateNear near;
        for (int x = 0; x < img.width(); ++x) {
            const Vec2 p = img.scenePoint(x, y);
            const float fx = p.x, fy = p.y;
            Color c = slate(fx, fy, seed, img.scale(), near) * 1.15f;
            // Moonlight falls from the upper right and fades downwards.
            const float moon = 1.0f + 0.35f * std::exp(-((fx - fw * 0.8f) * (fx - fw * 0.8f) + fy * fy) / (fw * fw * 0.5f));
            const float down = 1.0f - 0.25f * (fy / fh);
            // Darker towards the sides.
            const float ex = std::min(fx, fw - fx) / (fw * 0.5f), ey = std::min(fy, fh - fy) / (fh * 0.5f);
            const float vignette = 0.7f + 0.3f * std::sqrt(std::min(1.0f, std::min(ex, ey) * 3.0f));
            c = c * (moon * down * vignette);
            // The groove around the edge: dark cut with a lit lower lip.
            const float edge = std::min({fx, fy, fw - fx, fh - fy});
            if (img.unscaled()) {
                const float groove = edge - kGroove;
                if (groove > -1.5f && groove < 0.0f) c = c * 0.35f;
                else if (groove >= 0.0f && groove < 1.2f) c = c * 1.6f;
                if (edge < 2.0f) c = c * 0.5f;
            } else if (edge < kRimSteps[3] + halfPixel) {
                c = c * rimOver(edge, halfPixel);
            }
            img.at(x, y) = c;
        }
    }, kCostlyRows);
    // A few hairline cracks run in from the edges (of a band, its rows and
    // the row above them whose cut lights their lip).
    Mask cracks = engravingOf(img);
    Rng rng(seed + 9);
    for (int i = 0; i < 4; ++i) {
        const bool fromSide = i % 2 == 0;
        const Vec2 start = fromSide ? Vec2{i < 2 ? 10.0f : fw - 10.0f, rng.uniform(0.15f, 0.85f) * fh}
                                    : Vec2{rng.uniform(0.15f, 0.85f) * fw, i < 2 ? 10.0f : fh - 10.0f};
        const Vec2 inward = normalize(Vec2{fw / 2, fh / 2} - start);
        crack(cracks, rng, start, std::atan2(inward.y, inward.x), rng.uniform(70.0f, 150.0f), 3);
    }
    engrave(img, cracks, 0, 0, 0.6f, grey(0.035f));
}

}  // namespace paint
