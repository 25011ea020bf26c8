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

// The largest lettering of the text that fits the width.
Mask fitted(Face face, int size, std::string_view text, int maxWidth) {
    Mask m = lettering(face, size, text, 1.0);
    while (m.width() > maxWidth && size > 10) {
        size -= 2;
        m = lettering(face, size, text, 1.0);
    }
    return m;
}

void paintEntry(Image& img, const MenuEntry& e) {
    const Vec2 c{static_cast<float>(e.x) + static_cast<float>(e.w) / 2, static_cast<float>(e.y) + static_cast<float>(e.h) / 2};
    const Vec2 half{static_cast<float>(e.w) / 2 - 3, static_cast<float>(e.h) / 2 - 3};
    auto sdf = [&](Vec2 p) { return sdRoundBox(p, c, half, 16); };
    const Box bb{e.x - 30, e.y - 30, e.x + e.w + 30, e.y + e.h + 30};
    Mask shadow(img.width(), img.height());
    maskShape(shadow, bb, sdf);
    blur(shadow, 10);
    stamp(img, shadow, 5, 7, Color{}, 0.85f);
    litShape(img, bb, sdf, [](int x, int y) {
        return slate(static_cast<float>(x), static_cast<float>(y), 555) * 0.75f;
    }, Lighting{});

    const Mask words = fitted(Face::Brush, 50, e.words, e.w - 150);
    const Mask key = fitted(Face::Brush, 40, e.key, 110);
    const int gap = 14;
    const int total = words.width() + gap + key.width();
    const int left = e.x + (e.w - total) / 2;
    const int mid = e.y + e.h / 2;
    glowingText(img, words, left, mid - words.height() / 2, hex(0xE6DCC6), hex(0x402818), 6, 0.5f);
    glowingText(img, key, left + words.width() + gap, mid - key.height() / 2 + 3, hex(0xE01C22), hex(0x800000), 6, 0.8f);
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
    const Mask drips = dripping(name, kDrip, 26, 13);
    const int ox = 640 - drips.width() / 2;
    const int oy = kBottom - drips.height();
    // Shade the letters from bright blood at the top to clotted at the bottom.
    Image lit(drips.width(), drips.height());
    for (int y = 0; y < lit.height(); ++y)
        for (int x = 0; x < lit.width(); ++x)
            lit.at(x, y) = mix(hex(0xF02A24), hex(0x6A0206), static_cast<float>(y) / static_cast<float>(lit.height()));
    Mask halo = padded(drips, 40);
    blur(halo, 22);
    glow(img, halo, ox - 40, oy - 40, hex(0x900000), 0.9f);
    Mask shadow = padded(drips, 8);
    blur(shadow, 4);
    stamp(img, shadow, ox - 8 + 4, oy - 8 + 6, Color{}, 0.9f);
    for (int y = 0; y < drips.height(); ++y)
        for (int x = 0; x < drips.width(); ++x) {
            // A wet shine along the upper edges of every stroke.
            const float a = drips.at(x, y);
            const float above = y >= 3 ? drips.at(x, y - 3) : 0.0f;
            Color c = lit.at(x, y);
            if (a > above) c = mix(c, hex(0xFF9A90), 0.55f * (a - above));
            blend(img, ox + x, oy + y, c, a);
        }
}

}  // namespace

ui::Bitmap paintTitle() {
    Graveyard g = paintGraveyard({.paintedSky = true, .scorePlaque = false, .boardTablet = false});
    Image& img = g.img;
    // A great slab standing behind the menu.
    auto slab = [](Vec2 p) {
        return std::min(sdRoundBox(p, {640, 340}, {262, 190}, 8), sdEllipse(p, {640, 160}, {262, 70}));
    };
    const Box bb{360, 80, 920, 550};
    Mask shadow(kSceneWidth, kSceneHeight);
    maskShape(shadow, bb, slab);
    blur(shadow, 18);
    stamp(img, shadow, 8, 10, Color{}, 0.8f);
    litShape(img, bb, slab, [](int x, int y) {
        return slate(static_cast<float>(x), static_cast<float>(y), 1931) * 1.1f;
    }, Lighting{});
    for (const MenuEntry& e : kMenuEntries) paintEntry(img, e);
    paintName(img);
    return finish(img);
}

}  // namespace paint
