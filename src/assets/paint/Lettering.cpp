#include "assets/paint/Lettering.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <span>
#include <stdexcept>
#include <string>

#include "assets/Fonts.h"
#include "assets/paint/Blur.h"
#include "assets/paint/TitleFont.h"

namespace paint {

namespace {

std::span<const unsigned char> fileOf(Face face) {
    switch (face) {
        case Face::Gothic: return titleFontFile();
        case Face::Brush: return assets::fontFile(assets::FontFile::BrushScript);
        case Face::ComicBold: return assets::fontFile(assets::FontFile::ComicBold);
        case Face::Courier: return assets::fontFile(assets::FontFile::Courier);
        case Face::SansBold: return assets::fontFile(assets::FontFile::SansBold);
    }
    return {};
}

// SDL_ttf counts its users, so every lettering keeps the library open for itself.
class TtfUse {
public:
    TtfUse() {
        if (TTF_Init() != 0) throw std::runtime_error(std::string("TTF_Init: ") + TTF_GetError());
    }
    ~TtfUse() { TTF_Quit(); }
    TtfUse(const TtfUse&) = delete;
    TtfUse& operator=(const TtfUse&) = delete;
};

}  // namespace

Mask lettering(Face face, int pixelSize, std::string_view text) {
    TtfUse ttf;
    const auto file = fileOf(face);
    SDL_RWops* rw = SDL_RWFromConstMem(file.data(), static_cast<int>(file.size()));
    TTF_Font* font = rw ? TTF_OpenFontRW(rw, 1, pixelSize) : nullptr;
    if (!font) throw std::runtime_error(std::string("cannot open a font: ") + TTF_GetError());
    const std::string s(text);
    SDL_Surface* rendered = TTF_RenderUTF8_Blended(font, s.c_str(), SDL_Color{255, 255, 255, 255});
    TTF_CloseFont(font);
    if (!rendered) throw std::runtime_error(std::string("cannot letter \"") + s + "\": " + TTF_GetError());
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(rendered);
    if (!argb) throw std::runtime_error(std::string("cannot convert lettering: ") + SDL_GetError());
    Mask m(argb->w, argb->h);
    for (int y = 0; y < argb->h; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(argb->pixels) + y * argb->pitch);
        for (int x = 0; x < argb->w; ++x) m.at(x, y) = static_cast<float>(row[x] >> 24) / 255.0f;
    }
    SDL_FreeSurface(argb);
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
