// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#include "ui/TextRenderer.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <utility>

namespace ui {

// Turns captions into alpha masks with SDL_ttf, keeping opened fonts and finished masks in two
// maps for reuse. measure goes through render at scale 1, so layout and drawing share the same
// renderings, and render gets its font from open, which picks the closest registered file. Faces
// have to be added before text that needs them, because a font once looked up stays in the map,
// found or not. Text comes in as single bytes and is converted to UTF-8 just before it is drawn.
TextRenderer::TextRenderer() { TTF_Init(); }

TextRenderer::~TextRenderer() {
    // Fonts are closed while SDL_ttf is still running; null entries stand for fonts that could not
    // be opened.
    for (auto& [key, font] : fonts_)
        if (font) TTF_CloseFont(font);
    TTF_Quit();
}

void TextRenderer::addFace(const std::string& face, bool bold, bool italic, std::span<const unsigned char> file) {
    faces_.push_back({face, bold, italic, file});
}

TTF_Font* TextRenderer::open(const Font& font, double s) {
    const FontKey key{font.face, font.bold, font.italic, font.height, s};
    if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;

    // Best file: same face, then the closest style; any face as a last resort.
    const FaceFile* best = nullptr;
    // Starting below zero lets a file with no match at all, score 0, still be taken.
    int bestScore = -1;
    for (const auto& f : faces_) {
        int score = 0;
        // The face outweighs both styles together: for a bold italic A, a plain A scores 4 and a
        // bold italic B scores 3, so A wins. On a tie the file added first stays.
        if (f.face == font.face) score += 4;
        if (f.bold == font.bold) score += 2;
        if (f.italic == font.italic) score += 1;
        if (score > bestScore) {
            best = &f;
            bestScore = score;
        }
    }
    TTF_Font* opened = nullptr;
    if (best && font.height > 0) {
        SDL_RWops* rw = SDL_RWFromConstMem(best->file.data(), static_cast<int>(best->file.size()));
        // SDL_ttf assumes 72 dots per inch here, which makes a point one pixel, so the height goes
        // in as it is.
        if (s == 1.0) {
            opened = rw ? TTF_OpenFontRW(rw, 1, font.height) : nullptr;
        } else if (rw) {
            // A size of one point at 72 x height x s dots per inch is
            // height x s pixels, to a 72nd of a pixel: the text keeps its
            // shape at any scale, where a whole number of pixels would make
            // some sizes a little wider or narrower than the layout's.
            const auto dpi = static_cast<unsigned>(std::max(1L, std::lround(72.0 * font.height * s)));
            // Height 13 at scale 1.5 gives 72 x 13 x 1.5 = 1404 dots per inch, so one point is
            // 19.5 pixels. The first 1 hands the stream over to SDL_ttf to free, the second is the
            // point size.
            opened = TTF_OpenFontDPIRW(rw, 1, 1, dpi, dpi);
        }
        if (opened) {
            int style = TTF_STYLE_NORMAL;
            // Only a style the file lacks is synthesised; a file that is bold already would be
            // thickened twice.
            if (font.bold && !best->bold) style |= TTF_STYLE_BOLD;
            if (font.italic && !best->italic) style |= TTF_STYLE_ITALIC;
            TTF_SetFontStyle(opened, style);
            TTF_SetFontHinting(opened, TTF_HINTING_LIGHT);
        }
    }
    // A failure is kept as null too, so it is not tried again at every repaint.
    fonts_[key] = opened;
    return opened;
}

void TextRenderer::scaleChanged(double s) {
    const double old = std::exchange(scale_, s);
    // Nothing but scale 1 has been rendered so far, and those entries must stay.
    if (old == 1.0) return;
    std::erase_if(fonts_, [&](const auto& e) {
        if (std::get<4>(e.first) != old) return false;
        if (e.second) TTF_CloseFont(e.second);
        return true;
    });
    std::erase_if(texts_, [&](const auto& e) {
        if (std::get<4>(e.first) != old) return false;
        // Takes off what render added for this entry: its alpha bytes and the length of its text.
        cachedBytes_ -= e.second.alpha.size() + std::get<5>(e.first).size();
        return true;
    });
}

TextSize TextRenderer::measure(const Font& font, const std::string& text) {
    const AlphaMask& m = render(font, text);
    if (m.width > 0) return {m.width, m.height};
    // With no width to go by, as for empty text, the height still comes from the font, so an empty
    // line keeps its height.
    TTF_Font* f = open(font, 1.0);
    return {0, f ? TTF_FontHeight(f) : 0};
}

const AlphaMask& TextRenderer::render(const Font& font, const std::string& text, double s) {
    if (text.empty()) return empty_;
    // Done before the lookup, so the maps hold at most one scale besides 1.
    if (s != 1.0 && s != scale_) scaleChanged(s);
    const TextKey key{font.face, font.bold, font.italic, font.height, s, text};
    if (auto it = texts_.find(key); it != texts_.end()) return it->second;

    AlphaMask mask;
    if (TTF_Font* f = open(font, s)) {
        const std::string utf8 = latin1ToUtf8(text);
        if (SDL_Surface* s = TTF_RenderUTF8_Blended(f, utf8.c_str(), SDL_Color{255, 255, 255, 255})) {
            // A fixed 32-bit layout puts alpha in the top byte, whatever format SDL_ttf returned.
            SDL_Surface* argb = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
            SDL_FreeSurface(s);
            if (argb) {
                mask.width = argb->w;
                mask.height = argb->h;
                mask.alpha.resize(static_cast<std::size_t>(argb->w) * static_cast<std::size_t>(argb->h));
                SDL_LockSurface(argb);
                for (int y = 0; y < argb->h; ++y) {
                    // Rows are stepped by the pitch in bytes, since it may be larger than four
                    // times the width.
                    const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(argb->pixels) +
                                                                      static_cast<std::ptrdiff_t>(y) * argb->pitch);
                    for (int x = 0; x < argb->w; ++x)
                        mask.alpha[static_cast<std::size_t>(y) * static_cast<std::size_t>(argb->w) +
                                   static_cast<std::size_t>(x)] = static_cast<std::uint8_t>(row[x] >> 24);
                }
                SDL_UnlockSurface(argb);
                SDL_FreeSurface(argb);
            }
        }
    }
    const std::size_t cost = mask.alpha.size() + text.size();
    // Clearing comes before the insertion, so the reference returned points at an entry that
    // survives it. A text over the byte bound by itself is still kept, alone.
    if (texts_.size() >= MaxCachedTexts || cachedBytes_ + cost > MaxCachedBytes) {
        texts_.clear();
        cachedBytes_ = 0;
    }
    cachedBytes_ += cost;
    return texts_.emplace(key, std::move(mask)).first->second;
}

std::string latin1ToUtf8(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (unsigned char c : text) {
        if (c < 0x80) {
            out.push_back(static_cast<char>(c));
        } else if (c == 0x97) {
            // The dash of the game's own notices, where the single-byte text
            // of the Windows desktop keeps it; Latin-1 has no character there.
            out += "\xE2\x80\x94";
        } else {
            // Two bytes carry the upper two and lower six bits: 0xE9 becomes 0xC3 0xA9.
            out.push_back(static_cast<char>(0xC0 | (c >> 6)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        }
    }
    return out;
}

std::string utf8ToLatin1(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        std::size_t len = 1;
        unsigned cp = c;
        if (c >= 0xF0) {
            len = 4;
            // One past the last Unicode code point: it fails the test below 0x100, so the
            // character is dropped.
            cp = 0x110000;
        } else if (c >= 0xE0) {
            len = 3;
            cp = 0x110000;
        } else if (c >= 0xC0) {
            len = 2;
            // 0xC3 0xA9 gives 3 x 64 + 0x29 = 0xE9, which is kept; 0xC4 0x80 gives 0x100, which is
            // dropped.
            if (i + 1 < text.size()) cp = ((c & 0x1Fu) << 6) | (static_cast<unsigned char>(text[i + 1]) & 0x3Fu);
            else cp = 0x110000;
        } else if (c >= 0x80) {
            cp = 0x110000;  // stray continuation byte
        }
        if (cp < 0x100) out.push_back(static_cast<char>(cp));
        i += len;
    }
    return out;
}

}  // namespace ui
