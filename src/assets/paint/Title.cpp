// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

// Img0: the title menu. The graveyard wall under a night sky, the game's
// name in bleeding blackletter and the four menu entries, each on its own
// stone exactly where the invisible hot spots lie.

#include <algorithm>
#include <array>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "assets/paint/Blur.h"
#include "assets/paint/Finish.h"
#include "assets/paint/Graveyard.h"
#include "assets/paint/InBands.h"
#include "assets/paint/Lettering.h"
#include "assets/paint/Lit.h"
#include "assets/paint/Noise.h"
#include "assets/paint/Painters.h"
#include "assets/paint/Rows.h"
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

// The slab standing behind the menu.
float slabShape(Vec2 p) { return std::min(sdRoundBox(p, {640, 340}, {262, 190}, 8), sdEllipse(p, {640, 160}, {262, 70})); }
constexpr Box kSlabBox{360, 80, 920, 550};

// A menu entry's stone.
struct EntryStone {
    Vec2 c, half;
    float operator()(Vec2 p) const { return sdRoundBox(p, c, half, 16); }
};
EntryStone stoneOf(const MenuEntry& e) {
    return {{static_cast<float>(e.x) + static_cast<float>(e.w) / 2, static_cast<float>(e.y) + static_cast<float>(e.h) / 2},
            {static_cast<float>(e.w) / 2 - 3, static_cast<float>(e.h) / 2 - 3}};
}
Box boxOf(const MenuEntry& e) { return {e.x - 30, e.y - 30, e.x + e.w + 30, e.y + e.h + 30}; }

// An entry: its stone with the stone's shadow, and on it the words and the
// key, glowing.
struct Entry {
    Box bb;
    EntryStone stone;
    ShadowBands shadow;
    GlowingText words, key;
};

Entry entryOf(const Image& like, const MenuEntry& e) {
    const double s = like.exactScale();
    Mask words = fitted(Face::Brush, 50, e.words, e.w - 150, s);
    Mask key = fitted(Face::Brush, 40, e.key, 110, s);
    const int gap = 14;
    const int total = words.sceneWidth() + gap + key.sceneWidth();
    const int left = e.x + (e.w - total) / 2;
    const int mid = e.y + e.h / 2;
    const int wordsY = mid - words.sceneHeight() / 2, keyX = left + words.sceneWidth() + gap;
    const int keyY = mid - key.sceneHeight() / 2 + 3;
    return {boxOf(e), stoneOf(e), ShadowBands(like, boxOf(e), stoneOf(e), 10, 5, 7, 0.85f),
            GlowingText(std::move(words), left, wordsY, hex(0xE6DCC6), hex(0x402818), 6, 0.5f),
            GlowingText(std::move(key), keyX, keyY, hex(0xE01C22), hex(0x800000), 6, 0.8f)};
}

void paintEntry(Image& img, const Entry& e) {
    e.shadow.layHeld(img);
    litShape(img, e.bb, e.stone, slateOf(img, 555, 0.75f), Lighting{});
    e.words.paintHeld(img);
    e.key.paintHeld(img);
}

// The name: red blackletter with blood running from its lower edges, its
// red halo and its shadow worked out a band at a time.
class Name {
public:
    explicit Name(double s) {
        // As large as fits between the top of the frame and the first entry, drips included.
        constexpr int kTop = 6, kBottom = 128, kDrip = 22;
        int size = 150;
        Mask name = trimmed(lettering(Face::Gothic, size, "Nightdropper", 1.0));
        while ((name.height() + kDrip > kBottom - kTop || name.width() > 900) && size > 20) {
            size -= 4;
            name = trimmed(lettering(Face::Gothic, size, "Nightdropper", 1.0));
        }
        drips_ = std::make_shared<const Mask>(
            s == 1.0 ? dripping(name, kDrip, 26, 13)
                     : dripping(trimmedLettering(Face::Gothic, size, "Nightdropper", s), name, kDrip, 26, 13));
        ox_ = 640 - drips_->sceneWidth() / 2;
        oy_ = kBottom - drips_->sceneHeight();
        halo_.emplace(placedPadded(drips_, 40, 22, ox_ - 40, oy_ - 40));
        shadow_.emplace(placedPadded(drips_, 8, 4, ox_ - 8 + 4, oy_ - 8 + 6));
    }

    // Works out the halo and the shadow over the picture's rows top … bottom - 1.
    void reach(int top, int bottom) {
        halo_->reach(top, bottom);
        shadow_->reach(top, bottom);
    }

    // Paints the name over any of those rows.
    void paint(Image& img) const {
        const Mask& drips = *drips_;
        halo_->glow(img, hex(0x900000), 0.9f);
        shadow_->stamp(img, Color{}, 0.9f);
        // A wet shine along the upper edges of every stroke, three scene units
        // deep, over letters shaded from bright blood at the top to clotted
        // at the bottom.
        const int shine = img.toPixels(3);
        const int px = img.toPixels(ox_), py = img.toPixels(oy_);
        for (int y = std::max(0, img.top() - py); y < std::min(drips.height(), img.bottom() - py); ++y)
            for (int x = 0; x < drips.width(); ++x) {
                const float a = drips.at(x, y);
                const float above = y >= shine ? drips.at(x, y - shine) : 0.0f;
                Color c = mix(hex(0xF02A24), hex(0x6A0206), static_cast<float>(y) / static_cast<float>(drips.height()));
                if (a > above) c = mix(c, hex(0xFF9A90), 0.55f * (a - above));
                blend(img, px + x, py + y, c, a);
            }
    }

private:
    std::shared_ptr<const Mask> drips_;
    int ox_ = 0, oy_ = 0;
    std::optional<PlacedBlur> halo_, shadow_;
};

}  // namespace

void paintTitleRows(double s, RowSink& to) {
    GraveyardBands graveyard({.paintedSky = true, .scorePlaque = false, .boardTablet = false}, s);
    const Image like = Image::band(kSceneWidth, kSceneHeight, s, 0, 0);
    // A great slab standing behind the menu.
    ShadowBands slabShadow(like, kSlabBox, slabShape, 18, 8, 10, 0.8f);
    std::vector<Entry> entries;
    entries.reserve(kMenuEntries.size());
    for (const MenuEntry& e : kMenuEntries) entries.push_back(entryOf(like, e));
    Name name(s);
    const int w = like.width();
    paintInBands(w, like.height(), to, [&](int top, int rows, std::span<ui::Rgb> out) {
        // What is blurred is worked out down to the band's last row, then
        // the band is painted in parts side by side.
        graveyard.reach(top, top + rows);
        slabShadow.reach(top, top + rows);
        for (Entry& e : entries) {
            e.shadow.reach(top, top + rows);
            e.words.reach(top, top + rows);
            e.key.reach(top, top + rows);
        }
        name.reach(top, top + rows);
        eachThinPart(top, rows, [&](int first, int count) {
            // The title is drawn whole, with nothing see-through: the flags
            // are the graveyard's own, for its mist.
            Graveyard g{Image::band(kSceneWidth, kSceneHeight, s, first, count),
                        Flags::band(kSceneWidth, kSceneHeight, s, first, count)};
            graveyard.paint(g);
            g.open = {};
            Image& img = g.img;
            slabShadow.layHeld(img);
            litShape(img, kSlabBox, slabShape, slateOf(img, 1931, 1.1f), Lighting{});
            for (const Entry& e : entries) paintEntry(img, e);
            name.paint(img);
            finishRows(img, out.subspan(static_cast<std::size_t>(first - top) * static_cast<std::size_t>(w),
                                        static_cast<std::size_t>(count) * static_cast<std::size_t>(w)));
        });
    });
}


}  // namespace paint
