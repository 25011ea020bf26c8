// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#include "assets/paint/Lettering.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "assets/Fonts.h"
#include "assets/paint/Blur.h"
#include "assets/paint/Noise.h"
#include "assets/paint/Shapes.h"
#include "assets/paint/PainterFonts.h"

namespace paint {

namespace {

std::span<const unsigned char> fileOf(Face face) {
    switch (face) {
        case Face::Gothic: return titleFontFile();
        case Face::Engraved: return engravingFontFile();
        case Face::Brush: return assets::fontFile(assets::FontFile::BrushScript);
        case Face::ComicBold: return assets::fontFile(assets::FontFile::ComicBold);
        case Face::Courier: return assets::fontFile(assets::FontFile::Courier);
        case Face::SansBold: return assets::fontFile(assets::FontFile::SansBold);
    }
    return {};
}

// Every lettering opens its own FreeType library, so pictures can be
// painted on several threads at once.
class FontUse {
public:
    FontUse(std::span<const unsigned char> file, int pixelSize) {
        if (FT_Init_FreeType(&library_) != 0) throw std::runtime_error("cannot start FreeType");
        if (FT_New_Memory_Face(library_, file.data(), static_cast<FT_Long>(file.size()), 0, &face_) != 0) {
            FT_Done_FreeType(library_);
            throw std::runtime_error("cannot open an embedded font");
        }
        FT_Set_Pixel_Sizes(face_, 0, static_cast<FT_UInt>(pixelSize));
    }
    ~FontUse() {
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

}  // namespace

Mask lettering(Face face, int pixelSize, std::string_view text) {
    const FontUse font(fileOf(face), pixelSize);
    FT_Face f = font.face();
    const int ascent = static_cast<int>(f->size->metrics.ascender >> 6);
    const int descent = static_cast<int>(f->size->metrics.descender >> 6);
    const std::vector<char32_t> chars = decodeUtf8(text);

    // Lays the glyphs out along the baseline, calling draw for each one.
    auto layOut = [&](auto&& draw) {
        long pen = 0;
        FT_UInt previous = 0;
        for (char32_t ch : chars) {
            const FT_UInt glyph = FT_Get_Char_Index(f, ch);
            if (previous && glyph && FT_HAS_KERNING(f)) {
                FT_Vector k;
                FT_Get_Kerning(f, previous, glyph, FT_KERNING_DEFAULT, &k);
                pen += k.x;
            }
            if (FT_Load_Glyph(f, glyph, FT_LOAD_RENDER) != 0) throw std::runtime_error("cannot draw a glyph");
            draw(static_cast<int>(pen >> 6), f->glyph);
            pen += f->glyph->advance.x;
            previous = glyph;
        }
        return static_cast<int>(pen >> 6);
    };
    int left = 0, right = 0;
    right = std::max(right, layOut([&](int x, FT_GlyphSlot g) {
        left = std::min(left, x + g->bitmap_left);
        right = std::max(right, x + g->bitmap_left + static_cast<int>(g->bitmap.width));
    }));
    Mask m(right - left, ascent - descent);
    layOut([&](int x, FT_GlyphSlot g) {
        const FT_Bitmap& b = g->bitmap;
        for (unsigned row = 0; row < b.rows; ++row)
            for (unsigned col = 0; col < b.width; ++col) {
                const int mx = x + g->bitmap_left - left + static_cast<int>(col);
                const int my = ascent - g->bitmap_top + static_cast<int>(row);
                if (!m.contains(mx, my)) continue;
                const float a = static_cast<float>(b.buffer[row * static_cast<unsigned>(b.pitch) + col]) / 255.0f;
                m.at(mx, my) = std::max(m.at(mx, my), a);
            }
    });
    return m;
}

Mask trimmed(const Mask& m) {
    int x0 = m.width(), y0 = m.height(), x1 = -1, y1 = -1;
    for (int y = 0; y < m.height(); ++y)
        for (int x = 0; x < m.width(); ++x)
            if (m.at(x, y) > 0.01f) {
                x0 = std::min(x0, x);
                y0 = std::min(y0, y);
                x1 = std::max(x1, x);
                y1 = std::max(y1, y);
            }
    if (x1 < 0) return Mask();
    Mask out(x1 - x0 + 1, y1 - y0 + 1);
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) out.at(x - x0, y - y0) = m.at(x, y);
    return out;
}

Mask padded(const Mask& m, int pad) {
    Mask out(m.width() + 2 * pad, m.height() + 2 * pad);
    for (int y = 0; y < m.height(); ++y)
        for (int x = 0; x < m.width(); ++x) out.at(x + pad, y + pad) = m.at(x, y);
    return out;
}


Mask dripping(const Mask& text, int room, int count, std::uint32_t seed) {
    Mask drips(text.width(), text.height() + room);
    for (int y = 0; y < text.height(); ++y)
        for (int x = 0; x < text.width(); ++x) drips.at(x, y) = text.at(x, y);
    if (text.width() < 10) return drips;
    Rng rng(seed);
    for (int i = 0; i < count; ++i) {
        const int x = rng.below(4, text.width() - 4);
        int bottom = -1;
        for (int y = text.height() - 1; y >= 0; --y)
            if (text.at(x, y) > 0.9f) {
                bottom = y;
                break;
            }
        if (bottom < 0) continue;
        const float r = rng.uniform(1.6f, 3.0f) * static_cast<float>(room) / 22.0f;
        const float space = static_cast<float>(drips.height() - bottom) - r * 1.3f - 3.0f;
        const float len = std::min(rng.uniform(0.25f, 1.0f) * static_cast<float>(room), space);
        if (len < 3) continue;
        const Vec2 a{static_cast<float>(x) + 0.5f, static_cast<float>(bottom) - 2};
        const Vec2 b{a.x, a.y + len};
        maskShape(drips, boxAround(b, r + 2, len + 4), [&](Vec2 p) {
            return std::min(sdTaper(p, a, b, r * 0.7f, r), sdCircle(p, b, r * 1.3f));
        });
    }
    return drips;
}

void engrave(Image& img, const Mask& text, int ox, int oy, float depth, Color lip) {
    for (int y = 0; y <= text.height(); ++y)
        for (int x = 0; x <= text.width(); ++x) {
            const float a = text.contains(x, y) ? text.at(x, y) : 0.0f;
            const float above = text.contains(x - 1, y - 1) ? text.at(x - 1, y - 1) : 0.0f;
            const int px = ox + x, py = oy + y;
            if (!img.contains(px, py)) continue;
            Color& c = img.at(px, py);
            c = c * (1.0f - depth * a);
            if (above > a) c = c + lip * (above - a);
        }
}

void glowingText(Image& img, const Mask& text, int ox, int oy, Color fill, Color glowColour, int glowRadius,
                 float glowStrength) {
    Mask halo = padded(text, glowRadius * 2);
    Mask shadow = halo;
    blur(halo, glowRadius);
    blur(shadow, 3);
    const int hx = ox - glowRadius * 2, hy = oy - glowRadius * 2;
    glow(img, halo, hx, hy, glowColour, glowStrength);
    stamp(img, shadow, hx + 2, hy + 3, Color{}, 0.85f);
    stamp(img, text, ox, oy, fill);
}

}  // namespace paint
