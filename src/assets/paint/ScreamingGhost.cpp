// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

// Imagehstor: the full-screen jump scare, a screaming ghost with its hands
// raised, on black.

#include <array>
#include <cmath>

#include "assets/paint/Blur.h"
#include "assets/paint/Finish.h"
#include "assets/paint/Ghost.h"
#include "assets/paint/Noise.h"
#include "assets/paint/Painters.h"
#include "assets/paint/Rows.h"
#include "assets/paint/Shapes.h"

namespace paint {

namespace {

constexpr int kW = 1280, kH = 690;

// The scene point at the top-left corner of pixel (x, y): the fog and the
// arms were laid out on whole pixel numbers at the picture's own size.
Vec2 cornerOf(const Image& img, int x, int y) { return img.scenePoint(x, y) - Vec2{0.5f, 0.5f}; }

// Cold fog low behind the ghost, barely lighter than black. Above its top
// (scene row 200) the picture stays black as it was made.
void paintFog(Image& img) {
    const Noise fog(808);
    eachRow(0, img.height(), [&](int y) {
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

}  // namespace

ui::Bitmap paintScreamingGhost(double s) {
    Image img = Image::scaled(kW, kH, s);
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
    // The scream leaves a smear, as if the ghost had lunged at the player.
    // It is blurred a channel at a time, in a grid of a third of the size.
    const int lunge = img.toPixels(14);
    eachChannelBlurred(img, 9, [&](float Color::*channel, const Mask& smear) {
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x) {
                const float above = smear.at(x, std::max(0, y - lunge));
                img.at(x, y).*channel = img.at(x, y).*channel + above * 0.15f;
            }
    });
    bloom(img, 50, 0.4f);
    return finish(std::move(img));
}

}  // namespace paint
