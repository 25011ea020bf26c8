// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

// imghorror4 and imghorror5: ghost faces with clawing hands, leaping in at
// the top or bottom edge of the screen. imghorror5 stands on near-black
// (its key is 1, 1, 1), so its pure-black eyes and mouth stay visible.

#include <algorithm>
#include <cstdint>
#include <span>

#include "assets/PictureTable.h"
#include "assets/paint/BlurredRows.h"
#include "assets/paint/Finish.h"
#include "assets/paint/Ghost.h"
#include "assets/paint/InBands.h"
#include "assets/paint/Painters.h"

namespace paint {

namespace {

// Rows of the ghost painted at a time, ahead of its glow, and of its
// finished bands: thin, for the glow's reach is held beside them.
constexpr int kGhostRows = 16;

}  // namespace

void paintClawingGhostRows(int n, double scale, RowSink& to) {
    const bool five = n == 5;
    const int w = five ? 468 : 511, h = 200;
    const float cx = static_cast<float>(w) * 0.5f;
    const Color light = five ? hex(0xD0C8E8) : hex(0xC0DCE0);
    const Color ground = five ? grey(1.0f / 255.0f) : Color{};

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

    // The glow must not lighten the pure-black eyes and mouth: which pixels
    // are hollows, by row, kept until their rows are finished.
    RowChunks<std::uint8_t> hollows;
    // The ghost before its glow, painted a few rows at a time as the glow
    // (the ghost blurred) comes to need them.
    BlurredRows<Color> ghost(w, h, scale, 20, kGhostRows, [&](Image& band) {
        std::fill(band.values().begin(), band.values().end(), ground);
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
            paintGhostHand(band, nullptr, hand, light, 0.9f, face.seed + static_cast<std::uint32_t>(side + 3));
        }
        Mask faceArea = Mask::like(band);
        paintGhostFace(band, &faceArea, face);
        Flags hollow = Flags::like(band);
        for (std::size_t i = 0; i < band.values().size(); ++i) {
            const Color c = band.values()[i];
            hollow.values()[i] = faceArea.values()[i] > 0 && c.r == 0 && c.g == 0 && c.b == 0;
        }
        hollows.add(std::move(hollow));
    });
    paintInBands(ghost.width(), ghost.height(), to, [&](int top, int rows, std::span<ui::Rgb> out) {
        Image band = Image::band(w, h, scale, top, rows);
        Flags open = Flags::like(band);
        bloomRows(band, ghost, 0.5f);
        fadeEdges(band, 24);
        if (!five) {
            finishOnBlackRows(band, 0.022f, out);
            return;
        }
        // On near-black, everything the ghost lights up is kept, and its hollows.
        for (int y = band.top(); y < band.bottom(); ++y) {
            hollows.dropBelow(y);
            const std::uint8_t* hollow = hollows.row(y);
            for (int x = 0; x < band.width(); ++x) {
                Color& c = band.at(x, y);
                if (hollow[x]) c = Color{};
                open.at(x, y) = !hollow[x] && !(std::max({c.r, c.g, c.b}) > 0.022f);
            }
        }
        finishKeyedOpenRows(band, open, assets::kNearBlack, out);
    }, kGhostRows);
}


}  // namespace paint
