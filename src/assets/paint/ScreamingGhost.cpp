// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

// Imagehstor: the full-screen jump scare, a screaming ghost with its hands
// raised, on black.

#include <algorithm>
#include <array>
#include <cmath>
#include <span>
#include <vector>

#include "assets/paint/BlurredRows.h"
#include "assets/paint/Finish.h"
#include "assets/paint/Ghost.h"
#include "assets/paint/InBands.h"
#include "assets/paint/Noise.h"
#include "assets/paint/Painters.h"
#include "assets/paint/RowSink.h"
#include "assets/paint/Rows.h"
#include "assets/paint/Shapes.h"
#include "ui/Bands.h"

namespace paint {

namespace {

constexpr int kW = 1280, kH = 690;
// Rows painted at a time: enough for the painters' row loops to share out
// among their threads, few beside the rows the blurs hold.
constexpr int kGhostRows = 16;

// The scene point at the top-left corner of pixel (x, y): the fog and the
// arms were laid out on whole pixel numbers at the picture's own size.
Vec2 cornerOf(const Image& img, int x, int y) { return img.scenePoint(x, y) - Vec2{0.5f, 0.5f}; }

// Cold fog low behind the ghost, barely lighter than black. Above its top
// (scene row 200) the picture stays black as it was made.
void paintFog(Image& img) {
    const Noise fog(808);
    eachRow(img.top(), img.bottom(), [&](int y) {
        if (!(cornerOf(img, 0, y).y > 200.0f)) return;
        std::array<Noise::Corners, 5> fogNear;  // the lattice cells last sampled along the row
        for (int x = 0; x < img.width(); ++x) {
            const Vec2 p = cornerOf(img, x, y);
            const float f = fog.fbm(p.x / 260.0f, p.y / 90.0f, fogNear);
            const float low = smoothstep(200.0f, 690.0f, p.y);
            img.at(x, y) = hex(0x182634) * (0.5f * low * smoothstep(0.35f, 0.8f, f));
        }
    });
}

// An arm raised from the shoulder past a bent elbow to the wrist:
// ectoplasm that thins out towards the body.
void paintArm(Image& img, Vec2 shoulder, Vec2 elbow, Vec2 wrist, float radius, Color light, std::uint32_t seed) {
    const Noise smoke(seed);
    const float reach = length(elbow - shoulder) + length(wrist - elbow);
    auto sdf = [&](Vec2 p) {
        return opSmoothUnion(sdTaper(p, wrist, elbow, radius * 0.9f, radius), sdTaper(p, elbow, shoulder, radius, radius * 1.25f),
                             radius * 0.5f);
    };
    const Box px = pixelsOf(img, boxOf(std::array<Vec2, 3>{shoulder, elbow, wrist}, radius * 2));
    eachRow(px.y0, px.y1, [&](int row) {
        std::array<Noise::Corners, 4> smokeNear;  // the lattice cells last sampled along the row
        forEachCoveredInRow(
            img, px, row, sdf,
            [&](int x, int y, float c, float d) {
                const Vec2 p = cornerOf(img, x, y);
                const float tex = 0.5f + 0.7f * smoke.fbm(p.x / 20.0f, p.y / 20.0f, smokeNear);
                const float rim = 1.0f + 0.6f * std::exp(d / 6.0f);
                const float fade = smoothstep(0.05f, 0.55f, length(p - shoulder) / reach);
                blend(img, x, y, light * (tex * rim * 0.75f), c * fade * 0.85f);
            },
            6.0f);
    });
}

// The ghost itself, before its smear and glow: the rows the grid holds.
void paintGhost(Image& img) {
    const Color light = hex(0xB4C6D8);
    paintFog(img);

    GhostFace face;
    face.centre = {640, 315};
    face.radius = {170, 250};
    face.mouthOpen = 1.35f;
    face.mouthWidth = 1.5f;
    face.eyeSize = 1.25f;
    face.eyeSlant = 0.34f;
    face.jaw = 0.55f;
    face.light = light;
    face.eyeLight = hex(0x700A0A);
    face.seed = 4242;

    paintShroud(img, nullptr, {640, 500}, 290, 220, light * 0.7f, 0.85f, 99);
    for (int side = -1; side <= 1; side += 2) {
        const float sign = static_cast<float>(side);
        const Vec2 wrist{640 + sign * 390, 235};
        // Upper arm out to a bent elbow, forearm up to the raised hand.
        const Vec2 shoulder{640 + sign * 170, 560};
        const Vec2 elbow{640 + sign * 330, 420};
        // The forearm runs on into the palm, so that hand and arm are one.
        const float handAngle = -kPi / 2 + sign * 0.5f;
        const Vec2 palm = wrist + Vec2{std::cos(handAngle), std::sin(handAngle)} * 30.0f;
        paintArm(img, shoulder, elbow, palm, 38, light, 70u + static_cast<std::uint32_t>(side + 1));
        GhostHand hand;
        hand.wrist = wrist;
        hand.angle = handAngle;
        hand.size = 250;
        hand.curl = 0.6f;
        hand.spread = 1.2f;
        hand.left = side < 0;
        hand.arm = 0.3f;  // the arm itself is painted above
        paintGhostHand(img, nullptr, hand, light, 0.95f, 77u + static_cast<std::uint32_t>(side + 1));
    }
    paintGhostFace(img, nullptr, face);
}

// The same, the band's rows shared out in parts among a few threads: a
// band is too few rows for the painters' own row loops to share out.
void paintGhostInParts(Image& band) {
    const int parts = std::clamp(band.rows() / 4, 1, 4);
    ui::onThreads(parts, [&](int i) {
        const int from = band.top() + band.rows() * i / parts, to = band.top() + band.rows() * (i + 1) / parts;
        Image part = Image::band(kW, kH, band.exactScale(), from, to - from);
        paintGhost(part);
        std::copy(part.values().begin(), part.values().end(), &band.at(0, from));
    });
}

}  // namespace

void paintScreamingGhostRows(double s, RowSink& to) {
    // The ghost, painted a few rows at a time as its blurs come to need them.
    BlurredRows<Color> ghost(kW, kH, s, 9, kGhostRows, [](Image& band) { paintGhostInParts(band); });
    // The scream leaves a smear, as if the ghost had lunged at the player:
    // the ghost blurred and added, faintly, some way below itself.
    const int lunge = Image::band(kW, kH, s, 0, 0).toPixels(14);
    std::vector<Color> above;
    BlurredRows<Color> smeared(kW, kH, s, 50, kGhostRows, [&](Image& band) {
        for (int y = band.top(); y < band.bottom(); ++y) {
            const Color* blurred = ghost.blurred(std::max(0, y - lunge));
            above.assign(blurred, blurred + band.width());
            const Color* painted = ghost.ahead(y);
            Color* row = &band.at(0, y);
            for (int x = 0; x < band.width(); ++x) row[x] = painted[x] + above[x] * 0.15f;
        }
    });
    paintInBands(smeared.width(), smeared.height(), to, [&](int top, int rows, std::span<ui::Rgb> out) {
        Image band = Image::band(kW, kH, s, top, rows);
        // And the whole glows.
        bloomRows(band, smeared, 0.4f);
        finishRows(band, out);
    }, kGhostRows);
}


}  // namespace paint
