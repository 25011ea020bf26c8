// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

// imghorror1 … imghorror3: tall ghostly faces on black, leaping in at the
// left or right edge of the screen.

#include <array>
#include <optional>
#include <span>

#include "assets/PictureTable.h"
#include "assets/paint/Finish.h"
#include "assets/paint/BlurredRows.h"
#include "assets/paint/Ghost.h"
#include "assets/paint/InBands.h"
#include "assets/paint/Painters.h"

namespace paint {

namespace {

// Rows of the ghost painted at a time, ahead of its glow, and of its
// finished bands: the glow's reach (some 40 rows) is held beside them.
constexpr int kGhostRows = 32;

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

void paintScareFaceRows(int n, double scale, RowSink& to) {
    const ScareFace s = design(n);
    const GhostFace& f = s.face;
    const auto seed = static_cast<std::uint32_t>(n * 1000);
    // Hair behind the face and hair falling over it as well.
    std::optional<Hair> behind, over;
    if (s.hair) {
        behind.emplace(s.width, s.height, scale, f, static_cast<float>(s.height) * 0.75f, f.light * 0.5f, 0.7f, seed + 1);
        over.emplace(s.width, s.height, scale, f, f.radius.y * 1.6f, f.light * 0.12f, 0.8f, seed + 2);
    }
    // The ghost before its glow, painted a few rows at a time as the glow
    // (the ghost blurred) comes to need them.
    BlurredRows<Color> ghost(s.width, s.height, scale, 36, kGhostRows, [&](Image& band) {
        paintShroud(band, nullptr, {f.centre.x, f.centre.y + f.radius.y * 0.8f}, s.shroudWidth,
                    static_cast<float>(s.height) - f.centre.y, f.light * 0.8f, 0.8f, seed);
        if (behind) behind->paint(band);
        paintGhostFace(band, nullptr, f);
        if (over) over->paint(band);
    });
    paintInBands(ghost.width(), ghost.height(), to, [&](int top, int rows, std::span<ui::Rgb> out) {
        Image band = Image::band(s.width, s.height, scale, top, rows);
        // Its light bleeds into the dark around it.
        bloomRows(band, ghost, 0.6f);
        fadeEdges(band, 40);
        // Every pixel dark enough is left out, so the ghost shows alone.
        finishOnBlackRows(band, 0.022f, out);
    }, kGhostRows);
}


}  // namespace paint
