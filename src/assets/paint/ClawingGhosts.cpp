// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

// imghorror4 and imghorror5: ghost faces with clawing hands, leaping in at
// the top or bottom edge of the screen. imghorror5 stands on near-black
// (its key is 1, 1, 1), so its pure-black eyes and mouth stay visible.

#include <algorithm>
#include <vector>

#include "assets/PictureTable.h"
#include "assets/paint/Blur.h"
#include "assets/paint/Finish.h"
#include "assets/paint/Ghost.h"
#include "assets/paint/Painters.h"

namespace paint {

ui::Bitmap paintClawingGhost(int n, double scale) {
    const bool five = n == 5;
    const int w = five ? 468 : 511, h = 200;
    const float cx = static_cast<float>(w) * 0.5f;
    const Color light = five ? hex(0xD0C8E8) : hex(0xC0DCE0);
    Image img = Image::scaled(w, h, scale, five ? grey(1.0f / 255.0f) : Color{});

    GhostFace face;
    face.centre = {cx, 104};
    face.radius = five ? Vec2{62, 84} : Vec2{66, 86};
    face.mouthOpen = five ? 1.0f : 0.75f;
    face.eyeSize = five ? 1.25f : 1.05f;
    face.eyeSlant = five ? 0.35f : 0.2f;
    face.light = light;
    face.blackHollows = five;
    face.eyeLight = five ? Color{} : hex(0x602020);
    face.seed = static_cast<std::uint32_t>(n * 77);

    // Two hands clawing out towards the viewer on either side of the face.
    for (int side = -1; side <= 1; side += 2) {
        const float s = static_cast<float>(side);
        GhostHand hand;
        hand.wrist = {cx + s * (five ? 120.0f : 130.0f), five ? 150.0f : 140.0f};
        hand.angle = side < 0 ? -2.35f : -0.8f;
        hand.size = five ? 105 : 115;
        hand.curl = five ? 0.7f : 0.5f;
        hand.spread = 1.1f;
        hand.left = side < 0;
        hand.arm = 1.0f;
        paintGhostHand(img, nullptr, hand, light, 0.9f, face.seed + static_cast<std::uint32_t>(side + 3));
    }
    Mask faceArea = Mask::like(img);
    paintGhostFace(img, &faceArea, face);
    // The glow must not lighten the pure-black eyes and mouth.
    std::vector<std::size_t> hollows;
    for (std::size_t i = 0; i < img.values().size(); ++i) {
        const Color c = img.values()[i];
        if (faceArea.values()[i] > 0 && c.r == 0 && c.g == 0 && c.b == 0) hollows.push_back(i);
    }
    bloom(img, 20, 0.5f);
    fadeEdges(img, 24);
    if (!five) return finishOnBlack(std::move(img), 0.022f);
    // On near-black, everything the ghost lights up is kept, and its hollows.
    Mask solid = Mask::like(img);
    for (std::size_t i = 0; i < img.values().size(); ++i) {
        const Color c = img.values()[i];
        solid.values()[i] = std::max({c.r, c.g, c.b}) > 0.022f ? 1.0f : 0.0f;
    }
    for (std::size_t i : hollows) {
        img.values()[i] = Color{};
        solid.values()[i] = 1.0f;
    }
    return finishKeyed(std::move(img), solid, assets::kNearBlack);
}

}  // namespace paint
