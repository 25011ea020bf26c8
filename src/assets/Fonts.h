// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#pragma once
// The font files the game draws its text with, embedded into the program.

#include <span>

namespace assets {

enum class FontFile {
    ComicBold,        // Comic Neue Bold: score and level digits
    ComicBoldItalic,  // Comic Neue Bold Italic: the floating score
    BrushScript,      // Kaushan Script: the rank numbers of the high-score table
    Courier,          // League Mono Condensed: the high-score list, a narrow fixed-width face
    SansRegular,      // Liberation Sans: the window's own text
    SansBold,         // Liberation Sans Bold: labels and buttons
};

// The bytes of the font file, ready for TTF_OpenFontRW over SDL_RWFromConstMem.
std::span<const unsigned char> fontFile(FontFile f);

}  // namespace assets
