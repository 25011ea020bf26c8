// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

// The special blocks, on white (their key): stone, chequered block, the two
// balls and the wandering block with its double arrow.

#include <array>
#include <cmath>
#include <optional>

#include "assets/PictureTable.h"
#include "assets/paint/Noise.h"
#include "assets/paint/Painters.h"
#include "assets/paint/Shapes.h"
#include "assets/paint/Sprite.h"

namespace paint {

namespace {

constexpr int kSize = 20;
constexpr Vec2 kCentre{10, 10};

// A bevelled square block: bright towards the top left, dark towards the
// bottom right, d being the distance inside from its outline.
Color bevel(Color face, Vec2 p, float d) {
    if (d < 2.2f) {
        const bool upperLeft = p.x + p.y < 20.0f;
        return upperLeft ? mix(face, grey(0.96f), 0.45f) : face * 0.45f;
    }
    return face;
}

// A shaded ball with a window of light on it.
std::optional<Color> ball(Vec2 p, Vec2 c, float r, Color colour) {
    const float d = sdCircle(p, c, r);
    if (d >= 0) return std::nullopt;
    const Vec2 q = (p - c) * (1.0f / r);
    const float z = std::sqrt(std::max(0.0f, 1.0f - dot(q, q)));
    const float diffuse = std::max(0.0f, -0.45f * q.x - 0.55f * q.y + 0.7f * z);
    Color col = colour * (0.25f + 0.85f * diffuse);
    const float shine = std::pow(std::max(0.0f, diffuse), 24.0f);
    col = mix(col, grey(0.97f), shine);
    if (d > -0.8f) col = col * 0.55f;
    return col;
}

}  // namespace

ui::Bitmap paintStoneBlock(double s) {
    const Noise grain(41);
    return paintSprite(kSize, kSize, s, assets::kWhite, [&](Vec2 p) -> std::optional<Color> {
        const float d = sdRoundBox(p, kCentre, {9.6f, 9.6f}, 2.5f);
        if (d >= 0) return std::nullopt;
        const float n = grain.fbm(p.x * 0.35f, p.y * 0.35f, 3);
        const float speck = hash01(static_cast<int>(p.x * 2), static_cast<int>(p.y * 2), 43) > 0.9f ? 0.12f : 0.0f;
        Color c = grey(0.36f + 0.28f * n + speck) * Color{0.95f, 0.97f, 1.0f};
        // A crack across the face.
        if (std::abs(p.y - (6.0f + 0.55f * p.x + 1.5f * std::sin(p.x))) < 0.45f && p.x > 4 && p.x < 15) c = c * 0.4f;
        return bevel(c, p, -d);
    });
}

ui::Bitmap paintCheckedBlock(double s) {
    return paintSprite(kSize, kSize, s, assets::kWhite, [](Vec2 p) -> std::optional<Color> {
        const float d = sdRoundBox(p, kCentre, {9.6f, 9.6f}, 2.5f);
        if (d >= 0) return std::nullopt;
        const int cx = static_cast<int>(std::floor((p.x - 2.0f) / 4.0f));
        const int cy = static_cast<int>(std::floor((p.y - 2.0f) / 4.0f));
        const bool light = ((cx + cy) & 1) == 0;
        return bevel(light ? hex(0xFF9AD0) : hex(0xB02A78), p, -d);
    });
}

ui::Bitmap paintBall(double s) {
    return paintSprite(kSize, kSize, s, assets::kWhite, [](Vec2 p) { return ball(p, kCentre, 9.3f, hex(0xFFD21E)); });
}

ui::Bitmap paintSmallBall(double s) {
    return paintSprite(kSize, kSize, s, assets::kWhite, [](Vec2 p) { return ball(p, kCentre, 7.0f, hex(0xFF6EC0)); });
}

ui::Bitmap paintWandererBlock(double s) {
    return paintSprite(kSize, kSize, s, assets::kWhite, [](Vec2 p) -> std::optional<Color> {
        const float d = sdRoundBox(p, kCentre, {9.6f, 9.6f}, 2.5f);
        if (d >= 0) return std::nullopt;
        // A double arrow pointing left and right.
        const std::array<Vec2, 10> arrow{{{2.5f, 10}, {7.0f, 5.0f}, {7.0f, 8.2f}, {13.0f, 8.2f}, {13.0f, 5.0f},
                                          {17.5f, 10}, {13.0f, 15.0f}, {13.0f, 11.8f}, {7.0f, 11.8f}, {7.0f, 15.0f}}};
        const float a = sdPolygon(p, arrow);
        if (a < 0) return a > -0.7f ? hex(0xC8C0C0) : hex(0xFFF4E8);
        if (a < 1.0f) return hex(0x400004);  // dark rim around the arrow
        const float shade = 1.0f - 0.025f * (p.y - 10.0f);
        return bevel(hex(0xD81C1C) * shade, p, -d);
    });
}

}  // namespace paint
