// Imagehstor: the full-screen jump scare, a screaming ghost with its hands
// raised, on black.

#include <cmath>

#include "assets/paint/Blur.h"
#include "assets/paint/Finish.h"
#include "assets/paint/Ghost.h"
#include "assets/paint/Noise.h"
#include "assets/paint/Painters.h"
#include "assets/paint/Shapes.h"

namespace paint {

namespace {

constexpr int kW = 1280, kH = 690;

// Cold fog low behind the ghost, barely lighter than black.
void paintFog(Image& img) {
    const Noise fog(808);
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            const float fx = static_cast<float>(x), fy = static_cast<float>(y);
            const float f = fog.fbm(fx / 260.0f, fy / 90.0f, 5);
            const float low = smoothstep(200.0f, 690.0f, fy);
            img.at(x, y) = hex(0x182634) * (0.5f * low * smoothstep(0.35f, 0.8f, f));
        }
}

// An arm raised from the shoulder to the wrist: ectoplasm thinning towards the body.
void paintArm(Image& img, Vec2 shoulder, Vec2 wrist, float radius, Color light, std::uint32_t seed) {
    const Noise smoke(seed);
    const Box bb = boxOf(std::array<Vec2, 2>{shoulder, wrist}, radius * 2);
    forEachCovered(kW, kH, bb, [&](Vec2 p) { return sdTaper(p, wrist, shoulder, radius * 0.75f, radius * 1.2f); },
                   [&](int x, int y, float c, float d) {
                       const Vec2 p{static_cast<float>(x), static_cast<float>(y)};
                       const float t = dot(p - wrist, shoulder - wrist) / dot(shoulder - wrist, shoulder - wrist);
                       const float tex = 0.5f + 0.7f * smoke.fbm(p.x / 20.0f, p.y / 20.0f, 4);
                       const float rim = 1.0f + 0.6f * std::exp(d / 6.0f);
                       const float a = c * (1.0f - smoothstep(0.4f, 1.0f, t)) * 0.85f;
                       blend(img, x, y, light * (tex * rim * 0.75f), a);
                   },
                   6.0f);
}

}  // namespace

ui::Bitmap paintScreamingGhost() {
    Image img(kW, kH);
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
        const float s = static_cast<float>(side);
        const Vec2 wrist{640 + s * 390, 235};
        paintArm(img, {640 + s * 170, 560}, wrist, 38, light, 70u + static_cast<std::uint32_t>(side + 1));
        GhostHand hand;
        hand.wrist = wrist;
        hand.angle = -kPi / 2 + s * 0.5f;
        hand.size = 250;
        hand.curl = 0.6f;
        hand.spread = 1.2f;
        hand.left = side < 0;
        hand.arm = 0.4f;
        paintGhostHand(img, nullptr, hand, light, 0.95f, 77u + static_cast<std::uint32_t>(side + 1));
    }
    paintGhostFace(img, nullptr, face);
    // The scream leaves a smear, as if the ghost had lunged at the player.
    Image smear = img;
    blur(smear, 9);
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            const Color above = smear.at(x, std::max(0, y - 14));
            img.at(x, y) = img.at(x, y) + above * 0.15f;
        }
    bloom(img, 50, 0.4f);
    return finish(img);
}

}  // namespace paint
