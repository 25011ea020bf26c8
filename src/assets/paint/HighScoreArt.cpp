// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

// Imagehighscore: the tablet with the heading, a dark frame for the table
// and the name field, and the Enter key that leaves the panel.

#include <algorithm>
#include <array>
#include <span>
#include <utility>

#include "assets/paint/BoardBackdrop.h"
#include "assets/paint/Blur.h"
#include "assets/paint/Cobweb.h"
#include "assets/paint/Finish.h"
#include "assets/paint/InBands.h"
#include "assets/paint/Lettering.h"
#include "assets/paint/Lit.h"
#include "assets/paint/Painters.h"
#include "assets/paint/Shapes.h"

namespace paint {

namespace {

// Rows of the panel painted at a time.
constexpr int kPanelRows = 64;

// The frame holds the table (ranks and list, 128, 112 … 317, 263) and the
// name entry with its OK button (142, 261 … 297, 337): a sunken panel of
// near-black, with a bevelled bone rim.
constexpr Vec2 kFrameCentre{222.5f, 224.0f};
constexpr Vec2 kFrameHalf{118.0f, 128.0f};

float frameShape(Vec2 p) { return sdRoundBox(p, kFrameCentre, kFrameHalf, 12); }

// The Enter key cap.
constexpr std::array<Vec2, 6> kCap{{{150, 392}, {236, 392}, {236, 478}, {172, 478}, {172, 436}, {150, 436}}};

float capShape(Vec2 p) { return sdPolygon(p, kCap) - 3.0f; }

// What the panel's bands share, made once: the lettering, its glows and the
// shadows, blurred as the bands come down.
struct Panel {
    explicit Panel(double s)
        : heading(headingGlow(s)),
          frameShadow(shape(s), wholeOf(kBoardWidth, kBoardHeight),
                      [](Vec2 p) { return sdRoundBox(p, kFrameCentre + Vec2{4, 6}, kFrameHalf, 12); }, 14, 0, 0, 0.8f),
          capShadow(shape(s), boxOf(kCap, 6), capShape, 8, 4, 6, 0.85f),
          label(lettering(Face::SansBold, 15, "Enter", s)),
          exitWord(exitGlow(s)) {}

    static Image shape(double s) { return Image::band(kBoardWidth, kBoardHeight, s, 0, 0); }
    static GlowingText headingGlow(double s) {
        // The drips run where they run on the heading at 1x.
        const Mask plan = trimmed(lettering(Face::Gothic, 74, "High scores", 1.0));
        Mask heading = s == 1.0 ? dripping(plan, 18, 14, 21)
                                : dripping(trimmedLettering(Face::Gothic, 74, "High scores", s), plan, 18, 14, 21);
        const int x = (kBoardWidth - heading.sceneWidth()) / 2;
        return GlowingText(std::move(heading), x, 18, hex(0xD01820), hex(0x700000), 10, 0.8f);
    }
    static GlowingText exitGlow(double s) {
        Mask word = lettering(Face::Gothic, 58, "Exit", s);
        const int y = 435 - word.sceneHeight() / 2;
        return GlowingText(std::move(word), 258, y, hex(0xC8141A), hex(0x600000), 6, 0.6f);
    }

    GlowingText heading;
    ShadowBands frameShadow, capShadow;
    Mask label;
    GlowingText exitWord;
};

void paintFrame(Image& img, Panel& panel) {
    panel.frameShadow.lay(img);
    shadeShape(img, boxAround(kFrameCentre, kFrameHalf.x + 4, kFrameHalf.y + 4), frameShape, [&](int x, int y, float d) {
        const Vec2 p = cornerOf(img, x, y);
        const float inside = -d;
        if (inside < 3.0f) return (p.x + p.y < 440 ? hex(0x8A8270) : hex(0x3A342C));
        if (inside < 5.0f) return hex(0x0A0A0C);
        return mix(hex(0x060608), hex(0x0E0F12), (p.y - 96) / 260.0f);
    });
}

// An Enter key cap with its bent arrow, and the word that says what it does.
void paintEnterSign(Image& img, Panel& panel) {
    panel.capShadow.lay(img);
    shadeShape(img, boxOf(kCap, 6), capShape, [&](int x, int y, float d) {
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
    stamp(img, panel.label, 158, 398, ink, 0.9f);
    panel.exitWord.paint(img);
}

}  // namespace

void paintHighScoreArtRows(double s, RowSink& to) {
    Panel panel(s);
    const Image shape = Panel::shape(s);
    paintInBands(shape.width(), shape.height(), to, [&](int top, int rows, std::span<ui::Rgb> out) {
        Image band = Image::band(kBoardWidth, kBoardHeight, s, top, rows);
        paintBoardTablet(band);
        paintCobweb(band, {10, 10}, 1, 1, 70, hex(0x9098A0), 5);
        paintCobweb(band, {430, 550}, -1, -1, 60, hex(0x9098A0), 6);
        panel.heading.paint(band);
        paintFrame(band, panel);
        paintEnterSign(band, panel);
        finishRows(band, out);
    }, kPanelRows);
}


}  // namespace paint
