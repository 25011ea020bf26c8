// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

// The jack-o'-lantern: the window icon in sixteen colours on black, and the
// same lantern at any size on a transparent ground for the desktop's icons.

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <optional>

#include "assets/paint/IconArt.h"
#include "assets/paint/Painters.h"
#include "assets/paint/Shapes.h"
#include "assets/paint/Finish.h"
#include "ui/ScaledSize.h"

namespace paint {

namespace {

// The window icon's palette.
constexpr std::array<std::uint32_t, 16> kPalette{
    0x000000, 0x1A0A02, 0x3A1604, 0x6A2A06, 0x9A3E08, 0xC85A0C, 0xEC7A14, 0xFF9A2A,
    0xFFC040, 0xFFE870, 0xFFFFC8, 0x2A4010, 0x4A7020, 0x201830, 0x50506A, 0xA0A0B8};

// Keeps the palette entry with the smallest squared distance to c; the strict comparison lets a
// tie go to the earlier entry.
ui::Rgb nearest(Color c) {
    ui::Rgb best = 0;
    float bestD = std::numeric_limits<float>::max();
    for (std::uint32_t p : kPalette) {
        const Color q = hex(p);
        const Color e = q - c;
        // Green differences weigh most and blue least, roughly as the eye judges brightness: an
        // error of 0.1 costs 0.0059 in green but 0.0011 in blue.
        const float d = e.r * e.r * 0.3f + e.g * e.g * 0.59f + e.b * e.b * 0.11f;
        if (d < bestD) {
            bestD = d;
            best = p;
        }
    }
    return best;
}

// The lantern drawn on a 32 x 32 square; nothing where the ground shows.
constexpr float kArtSize = 32;

std::optional<Color> lantern(Vec2 p) {
    const float body = sdEllipse(p, {16, 18.5f}, {14.5f, 12.5f});
    const float stem = sdSegment(p, {16, 7.5f}, {18.5f, 2.5f}, 1.8f);
    // The stem shows outside the body and over its outermost half unit only. Its lower end reaches
    // y = 9.3, while the body's top is at 6, so the body hides the rest.
    if (stem < 0 && body > -0.5f) return hex(0x4A7020);
    if (body >= 0) return std::nullopt;
    // u and v run from -1 to 1 across the body, so u * u + v * v is 0 at its centre and 1 at its
    // rim.
    const float u = (p.x - 16) / 14.5f, v = (p.y - 18.5f) / 12.5f;
    // The ribs: lobe peaks at u = 0 and about ±0.77, and falls to 0 in the grooves at about ±0.38.
    const float lobe = 0.5f + 0.5f * std::cos(u * kPi * 2.6f);
    Color c = hex(0xEC7A14) * ((0.55f + 0.45f * lobe) * (1.0f - 0.4f * (u * u + v * v)));
    const std::array<Vec2, 3> eyeL{{{7, 17}, {14, 17}, {10.5f, 11}}};
    const std::array<Vec2, 3> eyeR{{{18, 17}, {25, 17}, {21.5f, 11}}};
    const std::array<Vec2, 9> mouth{{{6, 21}, {9.5f, 23}, {12, 21}, {14.5f, 23}, {17.5f, 21},
                                     {20, 23}, {23, 21}, {26, 21.5f}, {16, 28.5f}}};
    const float face = std::min({sdPolygon(p, eyeL), sdPolygon(p, eyeR), sdPolygon(p, mouth)});
    if (face < 0) return mix(hex(0xFFC040), hex(0xFFFFC8), std::min(1.0f, -face / 1.8f));
    if (body > -1.0f) c = c * 0.4f;
    return c;
}

std::uint8_t byte(float v) { return static_cast<std::uint8_t>(std::lround(clamp01(v) * 255.0f)); }

}  // namespace

// Averages 4 x 4 samples a pixel, counting misses as black, and only then picks the palette
// colour, so edge pixels darken towards the black ground.
ui::Bitmap paintIcon(double s) {
    const int size = ui::scaledLength(static_cast<int>(kArtSize), s);
    const float scale = static_cast<float>(s);
    constexpr int kSamples = 4;
    ui::Bitmap out(size, size, 0);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            Color sum{};
            for (int sy = 0; sy < kSamples; ++sy)
                for (int sx = 0; sx < kSamples; ++sx)
                    sum = sum + lantern({(static_cast<float>(x) + (static_cast<float>(sx) + 0.5f) / kSamples) / scale,
                                         (static_cast<float>(y) + (static_cast<float>(sy) + 0.5f) / kSamples) / scale})
                                    .value_or(hex(0x000000));
            out.at(x, y) = nearest(sum * (1.0f / (kSamples * kSamples)));
        }
    return out;
}

// size must be above zero, as it divides. Small icons take more samples a pixel: 16 gives 8 x 8,
// while 48 would give 3 and is raised to 4 x 4.
IconImage paintIconAt(int size) {
    // At least some 128 samples across the lantern, whatever the size.
    const int samples = std::max(4, (128 + size - 1) / size);
    const float scale = kArtSize / static_cast<float>(size);
    IconImage out{size, std::vector<std::uint8_t>(static_cast<std::size_t>(size) * static_cast<std::size_t>(size) * 4)};
    std::uint8_t* px = out.rgba.data();
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x, px += 4) {
            Color sum{};
            int covered = 0;
            for (int sy = 0; sy < samples; ++sy)
                for (int sx = 0; sx < samples; ++sx) {
                    const Vec2 p{(static_cast<float>(x) + (static_cast<float>(sx) + 0.5f) / samples) * scale,
                                 (static_cast<float>(y) + (static_cast<float>(sy) + 0.5f) / samples) * scale};
                    if (const auto c = lantern(p)) {
                        sum = sum + *c;
                        ++covered;
                    }
                }
            // The buffer starts as zeros, and the loop header still moves px on.
            if (covered == 0) continue;  // fully transparent, black
            // Divides by the covered samples only, so the edge colour is not darkened; coverage
            // goes into alpha alone. With 32 of 64 samples hit, alpha is 127.5, rounded to 128.
            const Color c = sum * (1.0f / static_cast<float>(covered));
            px[0] = byte(c.r);
            px[1] = byte(c.g);
            px[2] = byte(c.b);
            px[3] = byte(static_cast<float>(covered) / static_cast<float>(samples * samples));
        }
    return out;
}

}  // namespace paint
