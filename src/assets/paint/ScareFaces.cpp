// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

// imghorror1 … imghorror3: tall ghostly faces on black, leaping in at the
// left or right edge of the screen.

#include <array>

#include "assets/PictureTable.h"
#include "assets/paint/Blur.h"
#include "assets/paint/Finish.h"
#include "assets/paint/Ghost.h"
#include "assets/paint/Painters.h"

namespace paint {

namespace {

struct ScareFace {
    int width, height;
    GhostFace face;
    float shroudWidth;
    bool hair;
};

ScareFace design(int n) {
    ScareFace s{};
    switch (n) {
        case 1: {  // the weeping woman: long face, long hair, mouth wide in a wail
            s = {271, 646, {}, 110, true};
            s.face.centre = {135, 220};
            s.face.radius = {88, 138};
            s.face.mouthOpen = 0.9f;
            s.face.eyeSlant = 0.3f;
            s.face.jaw = 0.45f;
            s.face.light = hex(0xC6D8EA);
            s.face.bloodTears = true;
            s.face.seed = 101;
            break;
        }
        case 2: {  // the skull-faced one: huge black eyes and a grin
            s = {359, 650, {}, 150, false};
            s.face.centre = {180, 250};
            s.face.radius = {125, 160};
            s.face.eyeSize = 1.45f;
            s.face.mouthOpen = 0.35f;
            s.face.mouthWidth = 1.7f;
            s.face.jaw = 0.3f;
            s.face.light = hex(0xCFE0C0);
            s.face.eyeLight = hex(0x801010);
            s.face.seed = 202;
            break;
        }
        default: {  // the drowned child: tilted head, staring eyes
            s = {300, 524, {}, 120, true};
            s.face.centre = {150, 200};
            s.face.radius = {98, 125};
            s.face.tilt = -0.18f;
            s.face.eyeSize = 1.1f;
            s.face.eyeSlant = -0.05f;
            s.face.mouthOpen = 0.55f;
            s.face.light = hex(0xB0CCE8);
            s.face.eyeLight = hex(0x9AF0FF);
            s.face.seed = 303;
            break;
        }
    }
    return s;
}

}  // namespace

ui::Bitmap paintScareFace(int n, double scale) {
    const ScareFace s = design(n);
    Image img = Image::scaled(s.width, s.height, scale);
    const GhostFace& f = s.face;
    const auto seed = static_cast<std::uint32_t>(n * 1000);
    paintShroud(img, nullptr, {f.centre.x, f.centre.y + f.radius.y * 0.8f}, s.shroudWidth,
                static_cast<float>(s.height) - f.centre.y, f.light * 0.8f, 0.8f, seed);
    if (s.hair) paintHair(img, f, static_cast<float>(s.height) * 0.75f, f.light * 0.5f, 0.7f, seed + 1);
    paintGhostFace(img, nullptr, f);
    // Hair falling over the face as well as behind it.
    if (s.hair) paintHair(img, f, f.radius.y * 1.6f, f.light * 0.12f, 0.8f, seed + 2);
    bloom(img, 36, 0.6f);
    fadeEdges(img, 40);
    // Every pixel dark enough is left out, so the ghost shows alone.
    return finishOnBlack(std::move(img), 0.022f);
}

}  // namespace paint
