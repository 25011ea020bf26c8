// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

// Img0: the title menu. The graveyard wall under a night sky, the game's
// name in bleeding blackletter and the four menu entries, each on its own
// stone exactly where the invisible hot spots lie.

#include <algorithm>
#include <array>
#include <string_view>

#include "assets/paint/Blur.h"
#include "assets/paint/Finish.h"
#include "assets/paint/Graveyard.h"
#include "assets/paint/Lettering.h"
#include "assets/paint/Lit.h"
#include "assets/paint/Noise.h"
#include "assets/paint/Painters.h"
#include "assets/paint/Tablet.h"
#include "assets/paint/TitleLayout.h"

namespace paint {

namespace {

// The largest lettering of the text that fits the width (as measured at
// 1x), painted at scale s.
Mask fitted(Face face, int size, std::string_view text, int maxWidth, double s) {
    Mask m = lettering(face, size, text, 1.0);
    while (m.width() > maxWidth && size > 10) {
        size -= 2;
        m = lettering(face, size, text, 1.0);
    }
    return s == 1.0 ? m : lettering(face, size, text, s);
}

void paintEntry(Image& img, const MenuEntry& e) {
    const Vec2 c{static_cast<float>(e.x) + static_cast<float>(e.w) / 2, static_cast<float>(e.y) + static_cast<float>(e.h) / 2};
    const Vec2 half{static_cast<float>(e.w) / 2 - 3, static_cast<float>(e.h) / 2 - 3};
    auto sdf = [&](Vec2 p) { return sdRoundBox(p, c, half, 16); };
    const Box bb{e.x - 30, e.y - 30, e.x + e.w + 30, e.y + e.h + 30};
    castShadow(img, bb, sdf, 10, 5, 7, 0.85f);
    litShape(img, bb, sdf, slateOf(img, 555, 0.75f), Lighting{});

    const double s = img.exactScale();
    const Mask words = fitted(Face::Brush, 50, e.words, e.w - 150, s);
    const Mask key = fitted(Face::Brush, 40, e.key, 110, s);
    const int gap = 14;
    const int total = words.sceneWidth() + gap + key.sceneWidth();
    const int left = e.x + (e.w - total) / 2;
    const int mid = e.y + e.h / 2;
    glowingText(img, words, left, mid - words.sceneHeight() / 2, hex(0xE6DCC6), hex(0x402818), 6, 0.5f);
    glowingText(img, key, left + words.sceneWidth() + gap, mid - key.sceneHeight() / 2 + 3, hex(0xE01C22),
                hex(0x800000), 6, 0.8f);
}

// The name: red blackletter with blood running from its lower edges.
void paintName(Image& img) {
    // As large as fits between the top of the frame and the first entry, drips included.
    constexpr int kTop = 6, kBottom = 128, kDrip = 22;
    int size = 150;
    Mask name = trimmed(lettering(Face::Gothic, size, "Nightdropper", 1.0));
    while ((name.height() + kDrip > kBottom - kTop || name.width() > 900) && size > 20) {
        size -= 4;
        name = trimmed(lettering(Face::Gothic, size, "Nightdropper", 1.0));
    }
    const double s = img.exactScale();
    const Mask drips = s == 1.0 ? dripping(name, kDrip, 26, 13)
                                : dripping(trimmedLettering(Face::Gothic, size, "Nightdropper", s), name, kDrip, 26, 13);
    const int ox = 640 - drips.sceneWidth() / 2;
    const int oy = kBottom - drips.sceneHeight();
    // Shade the letters from bright blood at the top to clotted at the bottom.
    Image lit = Image::like(drips);
    for (int y = 0; y < lit.height(); ++y)
        for (int x = 0; x < lit.width(); ++x)
            lit.at(x, y) = mix(hex(0xF02A24), hex(0x6A0206), static_cast<float>(y) / static_cast<float>(lit.height()));
    Mask halo = padded(drips, 40);
    blur(halo, 22);
    glow(img, halo, ox - 40, oy - 40, hex(0x900000), 0.9f);
    Mask shadow = padded(drips, 8);
    blur(shadow, 4);
    stamp(img, shadow, ox - 8 + 4, oy - 8 + 6, Color{}, 0.9f);
    // A wet shine along the upper edges of every stroke, three scene units deep.
    const int shine = img.toPixels(3);
    const int px = img.toPixels(ox), py = img.toPixels(oy);
    for (int y = 0; y < drips.height(); ++y)
        for (int x = 0; x < drips.width(); ++x) {
            const float a = drips.at(x, y);
            const float above = y >= shine ? drips.at(x, y - shine) : 0.0f;
            Color c = lit.at(x, y);
            if (a > above) c = mix(c, hex(0xFF9A90), 0.55f * (a - above));
            blend(img, px + x, py + y, c, a);
        }
}

}  // namespace

ui::Bitmap paintTitle(double s) {
    Graveyard g = paintGraveyard({.paintedSky = true, .scorePlaque = false, .boardTablet = false}, s);
    g.open = {};  // the title is drawn whole, with nothing see-through
    Image& img = g.img;
    // A great slab standing behind the menu.
    auto slab = [](Vec2 p) {
        return std::min(sdRoundBox(p, {640, 340}, {262, 190}, 8), sdEllipse(p, {640, 160}, {262, 70}));
    };
    const Box bb{360, 80, 920, 550};
    castShadow(img, bb, slab, 18, 8, 10, 0.8f);
    litShape(img, bb, slab, slateOf(img, 1931, 1.1f), Lighting{});
    for (const MenuEntry& e : kMenuEntries) paintEntry(img, e);
    paintName(img);
    return finish(std::move(g.img));
}

}  // namespace paint
