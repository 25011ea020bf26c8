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
        widths_.push_back(width);
        for (int k = 0; k <= kSteps; ++k) {
            const float t = static_cast<float>(k) / kSteps;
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
            points_.push_back(rotate(p, face.tilt) + face.centre);
        }
    }
    // Each band of rows keeps the list of the pieces that reach into it.
    bands_.resize(static_cast<std::size_t>(ph / kBand + 1));
    for (std::uint32_t i = 0; i < static_cast<std::uint32_t>(widths_.size()) * kSteps; ++i) {
        const Box px = piece(i).pixels;
        for (int b = px.y0 / kBand; b * kBand < px.y1; ++b) bands_[static_cast<std::size_t>(b)].push_back(i);
    }
}

Hair::Piece Hair::piece(std::uint32_t i) const {
    // Piece k (1 … kSteps) of a strand runs from its point k - 1 to point k.
    const std::uint32_t strand = i / kSteps;
    const int k = static_cast<int>(i % kSteps) + 1;
    const float t = static_cast<float>(k) / kSteps;
    Piece p;
    p.a = points_[strand * (kSteps + 1) + static_cast<std::uint32_t>(k) - 1];
    p.b = points_[strand * (kSteps + 1) + static_cast<std::uint32_t>(k)];
    p.radius = widths_[strand] * (1.0f - 0.5f * t);
    p.fade = 1.0f - smoothstep(0.7f, 1.0f, t);
    p.colour = colours_[strand];
    p.pixels = pixelsOf(cover_.width(), cover_.height(), scale_, boxOf(std::array<Vec2, 2>{p.a, p.b}, p.radius + 1));
    return p;
}

void Hair::lay(Mask& cover) {
    // Where strands cross, the stronger one shows, the earlier of two as
    // strong. Each row takes the pieces in the order they were laid, so the
    // rows can be drawn side by side.
    Image layer = Image::like(cover);
    // The pieces of the index bands these rows fall in, worked out once.
    const int first = cover.top() / kBand, last = (cover.bottom() - 1) / kBand;
    std::vector<std::vector<Piece>> near(static_cast<std::size_t>(last - first + 1));
    for (int b = first; b <= last; ++b) {
        const auto& index = bands_[static_cast<std::size_t>(b)];
        auto& pieces = near[static_cast<std::size_t>(b - first)];
        pieces.reserve(index.size());
        for (const std::uint32_t at : index) pieces.push_back(piece(at));
    }
    eachRow(cover.top(), cover.bottom(), [&](int y) {
        for (const Piece& p : near[static_cast<std::size_t>(y / kBand - first)]) {
            if (y < p.pixels.y0 || y >= p.pixels.y1) continue;
            forEachCoveredInRow(cover, p.pixels, y, [&](Vec2 q) { return sdSegment(q, p.a, p.b, p.radius); },
                                [&](int x, int, float c, float) {
                                    const float a = c * p.fade;
                                    if (a > cover.at(x, y)) {
                                        cover.at(x, y) = a;
                                        layer.at(x, y) = p.colour;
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
