// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#pragma once
// Text drawn with the embedded font files: the scene's face names map to
// registered files, a missing style is synthesised. Rendered captions are
// kept, since captions change rarely and repaint often.

#include <map>
#include <span>
#include <string>
#include <tuple>
#include <vector>

#include "ui/Canvas.h"
#include "ui/Font.h"

struct _TTF_Font;

namespace ui {

struct TextSize {
    int w = 0;
    int h = 0;
};

class TextRenderer {
public:
    TextRenderer();
    ~TextRenderer();
    TextRenderer(const TextRenderer&) = delete;
    TextRenderer& operator=(const TextRenderer&) = delete;

    // The file must stay in memory as long as the renderer lives.
    void addFace(const std::string& face, bool bold, bool italic, std::span<const unsigned char> file);

    // text is single-byte (Latin-1) text, as captions are held. The size
    // in scene units, as the layout sees it (the text at its own size).
    TextSize measure(const Font& font, const std::string& text);
    // The text rendered for a window that shows the scene at scale s: at
    // the font's height times s, so it is as sharp there as at its own
    // size. The mask lasts until the next call to render or measure.
    const AlphaMask& render(const Font& font, const std::string& text, double s = 1.0);

    // The kept renderings are dropped together once they pass either
    // bound, so that text from outside (long lines in a file) can never
    // fill the memory, and a long game, whose score caption is new at
    // every lock, keeps no more than a few hundred of them.
    static constexpr std::size_t MaxCachedTexts = 512;
    static constexpr std::size_t MaxCachedBytes = std::size_t{2} << 20;
    std::size_t cachedBytes() const { return cachedBytes_; }

private:
    struct FaceFile {
        std::string face;
        bool bold;
        bool italic;
        std::span<const unsigned char> file;
    };
    using FontKey = std::tuple<std::string, bool, bool, int, double>;
    using TextKey = std::tuple<std::string, bool, bool, int, double, std::string>;

    _TTF_Font* open(const Font& font, double s);
    // The window shows another scale now: the fonts and renderings of the
    // one before go (those at the text's own size stay, for measuring).
    void scaleChanged(double s);

    std::vector<FaceFile> faces_;
    std::map<FontKey, _TTF_Font*> fonts_;
    std::map<TextKey, AlphaMask> texts_;
    std::size_t cachedBytes_ = 0;
    double scale_ = 1.0;  // the latest scale other than 1 rendered at
    AlphaMask empty_;
};

// Latin-1 to UTF-8 and back; characters outside Latin-1 are dropped. Byte
// 0x97 (a control character in Latin-1) is shown as the em dash, as on the
// Windows desktop.
std::string latin1ToUtf8(const std::string& text);
std::string utf8ToLatin1(const std::string& text);

}  // namespace ui
