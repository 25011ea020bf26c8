// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#include "assets/paint/Lettering.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <span>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "assets/Fonts.h"
#include "assets/paint/Blur.h"
#include "assets/paint/Noise.h"
#include "assets/paint/Shapes.h"
#include "assets/paint/PainterFonts.h"

namespace paint {

namespace {

// Turns a line of UTF-8 text into a coverage mask with FreeType, and works such masks up into
// trimmed, padded, dripping, engraved and glowing lettering. Layout is decided at the font's own
// size, even for a scaled mask, so scene sizes and glyph places do not depend on the scale;
// distances in scene units go through toPixels before they index pixels. GlowingText keeps its
// letters and two blurs between bands, and its reach has to cover rows before paintHeld draws
// them.
std::span<const unsigned char> fileOf(Face face) {
    switch (face) {
        case Face::Gothic: return titleFontFile();
        case Face::Engraved: return engravingFontFile();
        case Face::Brush: return assets::fontFile(assets::FontFile::BrushScript);
        case Face::ComicBold: return assets::fontFile(assets::FontFile::ComicBold);
        case Face::Courier: return assets::fontFile(assets::FontFile::Courier);
        case Face::SansBold: return assets::fontFile(assets::FontFile::SansBold);
    }
    // A value outside the enumerators ends here; FontUse then fails to open the empty file and
    // throws.
    return {};
}

// Every lettering opens its own FreeType library, so pictures can be
// painted on several threads at once.
class FontUse {
public:
    // FreeType reads the font from file's memory without copying it, so those bytes must outlive
    // this object. A throwing constructor runs no destructor, which is why the library is released
    // by hand when the face fails to open.
    FontUse(std::span<const unsigned char> file, int pixelSize) {
        if (FT_Init_FreeType(&library_) != 0) throw std::runtime_error("cannot start FreeType");
        if (FT_New_Memory_Face(library_, file.data(), static_cast<FT_Long>(file.size()), 0, &face_) != 0) {
            FT_Done_FreeType(library_);
            throw std::runtime_error("cannot open an embedded font");
        }
        FT_Set_Pixel_Sizes(face_, 0, static_cast<FT_UInt>(pixelSize));
    }
    ~FontUse() {
        // The face goes first: closing the library would destroy it too and leave face_ dangling.
        FT_Done_Face(face_);
        FT_Done_FreeType(library_);
    }
    FontUse(const FontUse&) = delete;
    FontUse& operator=(const FontUse&) = delete;
    FT_Face face() const { return face_; }

private:
    FT_Library library_ = nullptr;
    FT_Face face_ = nullptr;
};

// The lead byte tells how many continuation bytes follow, and each adds six bits: C3 A9 starts as
// 3, then (3 << 6) | 0x29 gives 0xE9. Nothing is validated, but a sequence cut short by the end of
// s stops there.
std::vector<char32_t> decodeUtf8(std::string_view s) {
    std::vector<char32_t> out;
    for (std::size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        int extra = c < 0x80 ? 0 : c < 0xE0 ? 1 : c < 0xF0 ? 2 : 3;
        char32_t cp = extra == 0 ? c : (c & (0x3F >> extra));
        ++i;
        for (; extra > 0 && i < s.size(); --extra, ++i) cp = (cp << 6) | (static_cast<unsigned char>(s[i]) & 0x3F);
        out.push_back(cp);
    }
    return out;
}

// Where the glyphs of a line stand at the font's size, in whole pixels.
struct Line {
    // Glyph indices belong to the font file, not to a size, so lettering can load them again from
    // a second face.
    std::vector<FT_UInt> glyphs;
    std::vector<int> pens;  // each glyph's origin along the baseline
    // Both start at 0, so left <= 0 <= right; left drops below 0 when a glyph overhangs the
    // origin.
    int left = 0, right = 0;
    int ascent = 0, descent = 0;
};

// Lays the glyphs out along the baseline, rendering each one and calling
// draw(pen, slot) for it.
template <class Draw>
Line layOut(FT_Face f, std::string_view text, Draw&& draw) {
    Line line;
    line.ascent = static_cast<int>(f->size->metrics.ascender >> 6);
    line.descent = static_cast<int>(f->size->metrics.descender >> 6);
    // Counted in 1/64 pixels, as FreeType's advances and kerning are: a pen of 130 stands at pixel
    // 2. The remainder stays in the pen instead of being lost at each glyph.
    long pen = 0;
    FT_UInt previous = 0;
    for (char32_t ch : decodeUtf8(text)) {
        const FT_UInt glyph = FT_Get_Char_Index(f, ch);
        // Index 0 means no glyph, so neither the first character nor a neighbour of a missing one
        // is kerned.
        if (previous && glyph && FT_HAS_KERNING(f)) {
            FT_Vector k;
            FT_Get_Kerning(f, previous, glyph, FT_KERNING_DEFAULT, &k);
            pen += k.x;
        }
        if (FT_Load_Glyph(f, glyph, FT_LOAD_RENDER) != 0) throw std::runtime_error("cannot draw a glyph");
        const int x = static_cast<int>(pen >> 6);
        // The next load overwrites this slot, so draw must finish with the bitmap before it
        // returns.
        const FT_GlyphSlot g = f->glyph;
        line.left = std::min(line.left, x + g->bitmap_left);
        line.right = std::max(line.right, x + g->bitmap_left + static_cast<int>(g->bitmap.width));
        line.glyphs.push_back(glyph);
        line.pens.push_back(x);
        draw(x, g);
        pen += g->advance.x;
        previous = glyph;
    }
    // The final advance counts as well, so a trailing space widens the line though it has no ink.
    line.right = std::max(line.right, static_cast<int>(pen >> 6));
    return line;
}

// Adds a rendered glyph to the mask with its origin at pixel (x, baseline).
void addGlyph(Mask& m, const FT_GlyphSlot g, int x, int baseline) {
    const FT_Bitmap& b = g->bitmap;
    for (unsigned row = 0; row < b.rows; ++row)
        for (unsigned col = 0; col < b.width; ++col) {
            const int mx = x + g->bitmap_left + static_cast<int>(col);
            // bitmap_top counts upwards from the baseline while rows run down: with baseline 20
            // and top 15, row 0 lands on mask row 5.
            const int my = baseline - g->bitmap_top + static_cast<int>(row);
            if (!m.contains(mx, my)) continue;
            const float a = static_cast<float>(b.buffer[row * static_cast<unsigned>(b.pitch) + col]) / 255.0f;
            // Taking the maximum keeps the empty corner of one glyph's bitmap from erasing its
            // neighbour, and overlaps from adding up past 1.
            m.at(mx, my) = std::max(m.at(mx, my), a);
        }
}

}  // namespace

Mask lettering(Face face, int pixelSize, std::string_view text, double s) {
    const FontUse font(fileOf(face), pixelSize);
    FT_Face f = font.face();
    if (s == 1.0) {
        // Measure first, then draw into a mask just large enough.
        const Line line = layOut(f, text, [](int, FT_GlyphSlot) {});
        Mask m(line.right - line.left, line.ascent - line.descent);
        // Subtracting line.left brings an overhang into the mask: with left at -2, a glyph at pen
        // 0 is drawn at 2.
        layOut(f, text, [&](int x, FT_GlyphSlot g) { addGlyph(m, g, x - line.left, line.ascent); });
        return m;
    }
    // At a scale the line keeps the layout it has at the font's own size
    // (the mask's size in scene units and every glyph's place), and each
    // glyph is rendered afresh at the scaled size, so the letters are as
    // sharp as the pixels allow and stand where they stand at 1x.
    const Line line = layOut(f, text, [](int, FT_GlyphSlot) {});
    Mask m = Mask::scaled(line.right - line.left, line.ascent - line.descent, s);
    const FontUse big(fileOf(face), pixelSize);
    FT_Face fb = big.face();
    // The size is in 1/64 points, and at 72 dpi a point is a pixel: 40 at scale 1.5 gives 3840, or
    // 60 pixels. Fractional pixel sizes survive this way.
    FT_Set_Char_Size(fb, 0, static_cast<FT_F26Dot6>(std::lround(pixelSize * s * 64.0)), 72, 72);
    const int baseline = m.toPixels(line.ascent);
    for (std::size_t i = 0; i < line.glyphs.size(); ++i) {
        if (FT_Load_Glyph(fb, line.glyphs[i], FT_LOAD_RENDER) != 0) throw std::runtime_error("cannot draw a glyph");
        addGlyph(m, fb->glyph, m.toPixels(line.pens[i] - line.left), baseline);
    }
    return m;
}

namespace {

// The rows and columns of m that hold ink, or nothing.
Box inkOf(const Mask& m) {
    int x0 = m.width(), y0 = m.height(), x1 = -1, y1 = -1;
    for (int y = 0; y < m.height(); ++y)
        for (int x = 0; x < m.width(); ++x)
            if (m.at(x, y) > 0.01f) {
                x0 = std::min(x0, x);
                y0 = std::min(y0, y);
                x1 = std::max(x1, x);
                y1 = std::max(y1, y);
            }
    return x1 < 0 ? Box{} : Box{x0, y0, x1 + 1, y1 + 1};
}

// The part of m within the box of scene units.
Mask cut(const Mask& m, Box b) {
    if (b.x1 <= b.x0 || b.y1 <= b.y0) return Mask();
    Mask out = Mask::scaled(b.x1 - b.x0, b.y1 - b.y0, m.exactScale());
    const int px0 = m.toPixels(b.x0), py0 = m.toPixels(b.y0);
    for (int y = 0; y < out.height(); ++y)
        for (int x = 0; x < out.width(); ++x)
            if (m.contains(px0 + x, py0 + y)) out.at(x, y) = m.at(px0 + x, py0 + y);
    return out;
}

}  // namespace

Mask trimmed(const Mask& m) {
    const Box ink = inkOf(m);
    if (m.unscaled()) return cut(m, ink);
    // At a scale, to the whole scene units around the ink.
    const double s = m.exactScale();
    // Rounding outwards keeps all the ink: at scale 2, ink from pixel 7 up to 21 gives scene units
    // 3 to 11.
    return cut(m, {static_cast<int>(std::floor(ink.x0 / s)), static_cast<int>(std::floor(ink.y0 / s)),
                   static_cast<int>(std::ceil(ink.x1 / s)), static_cast<int>(std::ceil(ink.y1 / s))});
}

Mask trimmedLettering(Face face, int pixelSize, std::string_view text, double s) {
    const Mask one = lettering(face, pixelSize, text, 1.0);
    if (s == 1.0) return trimmed(one);
    // The box comes from the 1x ink, since ink measured at scale s could round to other scene
    // units and shift the word.
    return cut(lettering(face, pixelSize, text, s), inkOf(one));
}

Mask padded(const Mask& m, int pad) {
    Mask out = Mask::scaled(m.sceneWidth() + 2 * pad, m.sceneHeight() + 2 * pad, m.exactScale());
    padInto(m, pad, out);
    return out;
}

void padInto(const Mask& m, int pad, Mask& band) {
    const int p = m.toPixels(pad);
    // Row y of m lands on row y + p: with p = 8, a band of rows 16 to 32 takes rows 8 to 24. The
    // margin is not written, so band must arrive blank.
    for (int y = std::max(0, band.top() - p); y < std::min(m.height(), band.bottom() - p); ++y)
        for (int x = 0; x < m.width(); ++x)
            if (band.contains(x + p, y + p)) band.at(x + p, y + p) = m.at(x, y);
}

PlacedBlur placedPadded(std::shared_ptr<const Mask> m, int pad, int radius, int ox, int oy) {
    // Sizes and scale are read before m is moved into the callback, which then keeps the mask
    // alive for as long as the blur needs it.
    const int w = m->sceneWidth() + 2 * pad, h = m->sceneHeight() + 2 * pad;
    const double s = m->exactScale();
    constexpr int kChunk = 16;  // rows copied at a time
    return PlacedBlur(BlurredRows<float>(w, h, s, radius, kChunk, [m = std::move(m), pad](Mask& rows) { padInto(*m, pad, rows); }),
                      Mask::band(w, h, s, 0, 0), ox, oy);
}


Mask dripping(const Mask& text, int room, int count, std::uint32_t seed) {
    return dripping(text, text, room, count, seed);
}

Mask dripping(const Mask& text, const Mask& plan, int room, int count, std::uint32_t seed) {
    Mask drips = Mask::scaled(text.sceneWidth(), text.sceneHeight() + room, text.exactScale());
    for (int y = 0; y < text.height(); ++y)
        for (int x = 0; x < text.width(); ++x) drips.at(x, y) = text.at(x, y);
    if (plan.width() < 10) return drips;
    Rng rng(seed);
    for (int i = 0; i < count; ++i) {
        // The drip runs down the middle of column x from the lowest solid
        // ink in it.
        const int x = rng.below(4, plan.width() - 4);
        int bottom = -1;
        for (int y = plan.height() - 1; y >= 0; --y)
            if (plan.at(x, y) > 0.9f) {
                bottom = y;
                break;
            }
        // A column without solid ink uses up its turn, so fewer than count drips may run.
        if (bottom < 0) continue;
        const float r = rng.uniform(1.6f, 3.0f) * static_cast<float>(room) / 22.0f;
        // Leaves room for the round end and a margin: height 100, bottom 70 and r = 2 allow 24.4.
        // Negative space falls to the length test below.
        const float space = static_cast<float>(drips.sceneHeight() - bottom) - r * 1.3f - 3.0f;
        const float len = std::min(rng.uniform(0.25f, 1.0f) * static_cast<float>(room), space);
        if (len < 3) continue;
        // Starting two units inside the ink joins the drip to its letter.
        const Vec2 a{static_cast<float>(x) + 0.5f, static_cast<float>(bottom) - 2};
        const Vec2 b{a.x, a.y + len};
        maskShape(drips, boxAround(b, r + 2, len + 4), [&](Vec2 p) {
            return std::min(sdTaper(p, a, b, r * 0.7f, r), sdCircle(p, b, r * 1.3f));
        });
    }
    return drips;
}

void engrave(Image& img, const Mask& text, int ox, int oy, float depth, Color lip) {
    // The lip is the step of the cut, one scene unit down and to the right.
    const int step = img.toPixels(1);
    ox = img.toPixels(ox);
    oy = img.toPixels(oy);
    // Only the rows img holds (of a band, its own).
    const int from = std::max(0, img.top() - oy), to = std::min(text.height() + step, img.bottom() - oy);
    for (int y = from; y < to; ++y)
        for (int x = 0; x < text.width() + step; ++x) {
            const float a = text.contains(x, y) ? text.at(x, y) : 0.0f;
            // Where the coverage one step up and left exceeds the pixel's own, the pixel lies just
            // past a lower or right edge and takes the lip.
            const float above = text.contains(x - step, y - step) ? text.at(x - step, y - step) : 0.0f;
            const int px = ox + x, py = oy + y;
            if (!img.contains(px, py)) continue;
            Color& c = img.at(px, py);
            c = c * (1.0f - depth * a);
            if (above > a) c = c + lip * (above - a);
        }
}

Mask engravingOf(const Image& img) {
    if (img.whole()) return Mask::like(img);
    const int step = img.toPixels(1);
    // Rows 100 to 116 with a step of 2 need mask rows 98 to 116, hence the earlier top and the
    // extra rows.
    return Mask::band(img.sceneWidth(), img.sceneHeight(), img.exactScale(), img.top() - step, img.rows() + step);
}

// text_ is declared before halo_ and shadow_ and so is ready when they take their share of it.
// Both pad by twice the glow radius, and their origins move back by as much to stay aligned with
// the letters.
GlowingText::GlowingText(Mask text, int ox, int oy, Color fill, Color glowColour, int glowRadius, float glowStrength)
    : text_(std::make_shared<const Mask>(std::move(text))), ox_(ox), oy_(oy), fill_(fill), glowColour_(glowColour),
      glowStrength_(glowStrength),
      halo_(placedPadded(text_, glowRadius * 2, glowRadius, ox - glowRadius * 2, oy - glowRadius * 2)),
      shadow_(placedPadded(text_, glowRadius * 2, 3, ox - glowRadius * 2 + 2, oy - glowRadius * 2 + 3)) {}

void GlowingText::reach(int top, int bottom) {
    halo_.reach(top, bottom);
    shadow_.reach(top, bottom);
}

void GlowingText::paintHeld(Image& band) const {
    // The order matters: the shadow darkens the glow behind the letters, and the fill then covers
    // both.
    halo_.glow(band, glowColour_, glowStrength_);
    shadow_.stamp(band, Color{}, 0.85f);
    stamp(band, *text_, ox_, oy_, fill_);
}

void glowingText(Image& img, const Mask& text, int ox, int oy, Color fill, Color glowColour, int glowRadius,
                 float glowStrength) {
    Mask halo = padded(text, glowRadius * 2);
    // Copied before the blur, so the shadow softens the sharp letters and not the halo.
    Mask shadow = halo;
    blur(halo, glowRadius);
    blur(shadow, 3);
    const int hx = ox - glowRadius * 2, hy = oy - glowRadius * 2;
    glow(img, halo, hx, hy, glowColour, glowStrength);
    stamp(img, shadow, hx + 2, hy + 3, Color{}, 0.85f);
    stamp(img, text, ox, oy, fill);
}

}  // namespace paint
