// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

// Imagehighscore: the tablet with the heading, a dark frame for the table
// and the name field, and the Enter key that leaves the panel.

#include <algorithm>
#include <array>

#include "assets/paint/BoardBackdrop.h"
#include "assets/paint/Blur.h"
#include "assets/paint/Cobweb.h"
#include "assets/paint/Finish.h"
#include "assets/paint/Lettering.h"
#include "assets/paint/Lit.h"
#include "assets/paint/Painters.h"
#include "assets/paint/Shapes.h"

namespace paint {

namespace {

// The frame holds the table (ranks and list, 128, 112 … 317, 263) and the
// name entry with its OK button (142, 261 … 297, 337).
void paintFrame(Image& img) {
    const Vec2 c{222.5f, 224.0f};
    const Vec2 half{118.0f, 128.0f};
    // A sunken panel of near-black, with a bevelled bone rim.
    castShadow(img, wholeOf(kBoardWidth, kBoardHeight), [&](Vec2 p) { return sdRoundBox(p, c + Vec2{4, 6}, half, 12); },
               14, 0, 0, 0.8f);
    shadeShape(img, boxAround(c, half.x + 4, half.y + 4), [&](Vec2 p) { return sdRoundBox(p, c, half, 12); },
               [&](int x, int y, float d) {
                   const Vec2 p = cornerOf(img, x, y);
                   const float inside = -d;
                   if (inside < 3.0f) return (p.x + p.y < 440 ? hex(0x8A8270) : hex(0x3A342C));
                   if (inside < 5.0f) return hex(0x0A0A0C);
                   return mix(hex(0x060608), hex(0x0E0F12), (p.y - 96) / 260.0f);
               });
}

// An Enter key cap with its bent arrow, and the word that says what it does.
void paintEnterSign(Image& img) {
    const std::array<Vec2, 6> cap{{{150, 392}, {236, 392}, {236, 478}, {172, 478}, {172, 436}, {150, 436}}};
    castShadow(img, boxOf(cap, 6), [&](Vec2 p) { return sdPolygon(p, cap) - 3.0f; }, 8, 4, 6, 0.85f);
    shadeShape(img, boxOf(cap, 6), [&](Vec2 p) { return sdPolygon(p, cap) - 3.0f; }, [&](int x, int y, float d) {
        const Vec2 p = cornerOf(img, x, y);
        const float inside = -d;
        const float t = (p.y - 390) / 92.0f;
        if (inside < 3.5f) return (p.x + p.y < 620 ? hex(0xB8B0A0) : hex(0x3C3832));
        return mix(hex(0x8E877A), hex(0x5A554C), t);
    });
    // The bent arrow: down the right side, then left, with its head.
    const Color ink = hex(0x1A1410);
    fillShape(img, {200, 410, 232, 470}, [](Vec2 p) { return sdSegment(p, {221, 420}, {221, 458}, 3.2f); }, ink);
    fillShape(img, {176, 448, 232, 470}, [](Vec2 p) { return sdSegment(p, {221, 458}, {194, 458}, 3.2f); }, ink);
    const std::array<Vec2, 3> head{{{182, 458}, {196, 447}, {196, 469}}};
    fillShape(img, boxOf(head, 2), [&](Vec2 p) { return sdPolygon(p, head); }, ink);
    const double s = img.exactScale();
    const Mask label = lettering(Face::SansBold, 15, "Enter", s);
    stamp(img, label, 158, 398, ink, 0.9f);

    const Mask exitWord = lettering(Face::Gothic, 58, "Exit", s);
    glowingText(img, exitWord, 258, 435 - exitWord.sceneHeight() / 2, hex(0xC8141A), hex(0x600000), 6, 0.6f);
}

}  // namespace

ui::Bitmap paintHighScoreArt(double s) {
    Image img = boardTablet(s);
    paintCobweb(img, {10, 10}, 1, 1, 70, hex(0x9098A0), 5);
    paintCobweb(img, {430, 550}, -1, -1, 60, hex(0x9098A0), 6);
    // The drips run where they run on the heading at 1x.
    const Mask plan = trimmed(lettering(Face::Gothic, 74, "High scores", 1.0));
    const Mask heading = s == 1.0 ? dripping(plan, 18, 14, 21)
                                  : dripping(trimmedLettering(Face::Gothic, 74, "High scores", s), plan, 18, 14, 21);
    glowingText(img, heading, (kBoardWidth - heading.sceneWidth()) / 2, 18, hex(0xD01820), hex(0x700000), 10, 0.8f);
    paintFrame(img);
    paintEnterSign(img);
    return finish(std::move(img));
}

}  // namespace paint
