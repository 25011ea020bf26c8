// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

// What trails from a ghost: its shroud and its hair.

#include "assets/paint/Ghost.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "assets/paint/Blur.h"
#include "assets/paint/Noise.h"
#include "assets/paint/Rows.h"
#include "assets/paint/Shapes.h"

namespace paint {

void paintShroud(Image& img, Mask* solid, Vec2 neck, float width, float length, Color light, float opacity,
                 std::uint32_t seed) {
    const Noise streaks(seed), drift(seed + 5);
    // The cloth is laid out in scene units, a pixel's place being the scene
    // point at its top-left corner (at scale 1 the pixel's own numbers).
    const int top = std::max(0, static_cast<int>(neck.y));
    const int hem = std::min(img.sceneHeight(), static_cast<int>(neck.y + length));
    const Box rows = pixelsOf(img, {0, top, img.sceneWidth(), hem});
    eachRow(rows.y0, rows.y1, [&](int y) {
        const float fy = img.scenePoint(0, y).y - 0.5f;
        const float t = (fy - neck.y) / length;  // 0 at the neck, 1 at the hem
        if (!(t >= 0.0f)) return;                // above the neck
        const float half = width * (0.35f + 0.9f * std::sqrt(t));
        const float sway = width * 0.25f * (drift.value(fy / 90.0f, 0.5f) - 0.5f);
        const int left = std::max(0, static_cast<int>(neck.x + sway - half * 1.3f));
        const int right = std::min(img.sceneWidth(), static_cast<int>(neck.x + sway + half * 1.3f));
        const Box span = pixelsOf(img, {left, top, right, hem});
        for (int x = span.x0; x < span.x1; ++x) {
            const float fx = img.scenePoint(x, y).x - 0.5f;
            const float u = (fx - neck.x - sway) / half;
            // Vertical streaks: noise stretched along the fall of the cloth.
            const float s = streaks.fbm(u * 3.0f + 10.0f, fy / 160.0f, 4);
            const float body = smoothstep(1.0f + 0.3f * (s - 0.5f), 0.5f, std::abs(u));
            const float fade = (1.0f - smoothstep(0.45f, 1.0f, t + 0.3f * (s - 0.5f))) * smoothstep(0.0f, 0.08f, t);
            const float a = body * fade * (0.35f + 0.65f * s) * opacity;
            if (a <= 0.003f) continue;
            Color& px = img.at(x, y);
            px = mix(px, light * (0.5f + 0.6f * s), std::min(1.0f, a));
            if (solid && a > 0.02f) solid->at(x, y) = 1.0f;
        }
    }, kCostlyRows);
}

Hair::Hair(int w, int h, double s, const GhostFace& face, float length, Color colour, float opacity, std::uint32_t seed)
    : opacity_(opacity),
      scale_(static_cast<float>(s)),
      cover_(w, h, s, 2, kChunkRows, [this](Mask& band) { lay(band); }) {
    Rng rng(seed);
    const Noise wave(seed + 3);
    const int ph = cover_.height();
    const Vec2 r = face.radius * 1.04f;
    // Each strand is a chain of short pieces, laid out first and drawn after.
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
        colours_.push_back(colour * shade);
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
                pieces_.push_back({prev, p, rad, fade, static_cast<std::uint16_t>(i)});
            }
            prev = p;
        }
    }
    // Each band of rows keeps the list of the pieces that reach into it.
    bands_.resize(static_cast<std::size_t>(ph / kBand + 1));
    for (std::size_t i = 0; i < pieces_.size(); ++i) {
        const Box px = pixels(pieces_[i]);
        for (int b = px.y0 / kBand; b * kBand < px.y1; ++b)
            bands_[static_cast<std::size_t>(b)].push_back(static_cast<std::uint32_t>(i));
    }
}

Box Hair::pixels(const Piece& piece) const {
    return pixelsOf(cover_.width(), cover_.height(), scale_, boxOf(std::array<Vec2, 2>{piece.a, piece.b}, piece.radius + 1));
}

void Hair::lay(Mask& cover) {
    // Where strands cross, the stronger one shows, the earlier of two as
    // strong. Each row takes the pieces in the order they were laid, so the
    // rows can be drawn side by side.
    Image layer = Image::like(cover);
    eachRow(cover.top(), cover.bottom(), [&](int y) {
        for (const std::uint32_t at : bands_[static_cast<std::size_t>(y / kBand)]) {
            const Piece& piece = pieces_[at];
            const Box px = pixels(piece);
            if (y < px.y0 || y >= px.y1) continue;
            const Color colour = colours_[piece.strand];
            forEachCoveredInRow(cover, px, y, [&](Vec2 q) { return sdSegment(q, piece.a, piece.b, piece.radius); },
                                [&](int x, int, float c, float) {
                                    const float a = c * piece.fade;
                                    if (a > cover.at(x, y)) {
                                        cover.at(x, y) = a;
                                        layer.at(x, y) = colour;
                                    }
                                });
        }
    }, kCostlyRows);
    layer_.add(std::move(layer));
}

void Hair::paint(Image& img) {
    // The strands' cover is softened a little so they read as hair, not wire.
    for (int y = img.top(); y < img.bottom(); ++y) {
        const float* cover = cover_.blurred(y);
        layer_.dropBelow(y);
        const Color* layer = layer_.row(y);
        for (int x = 0; x < img.width(); ++x)
            if (cover[x] > 0) blend(img, x, y, layer[x], cover[x] * opacity_);
    }
}

void paintHair(Image& img, const GhostFace& face, float length, Color colour, float opacity, std::uint32_t seed) {
    Hair(img.sceneWidth(), img.sceneHeight(), img.exactScale(), face, length, colour, opacity, seed).paint(img);
}

}  // namespace paint
