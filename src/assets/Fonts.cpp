// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#include "assets/Fonts.h"

#include <cstdint>

// Gives out read-only views of font bytes linked into the program: a macro declares each font's
// data and size symbols, and fontFile picks the pair for an enum value without copying.
#define ND_DECLARE_FONT(name)                       \
    extern "C" const unsigned char name##_data[];   \
    extern "C" const std::uint64_t name##_size;

// The names must match the linked symbols exactly; C linkage keeps them unmangled.
ND_DECLARE_FONT(nd_font_comic_bold)
ND_DECLARE_FONT(nd_font_comic_bold_italic)
ND_DECLARE_FONT(nd_font_brush_script)
ND_DECLARE_FONT(nd_font_courier)
ND_DECLARE_FONT(nd_font_sans_regular)
ND_DECLARE_FONT(nd_font_sans_bold)

namespace assets {

// The embedded bytes of one font file.
#define ND_FONT(name) std::span<const unsigned char>(name##_data, static_cast<std::size_t>(name##_size))

std::span<const unsigned char> fontFile(FontFile f) {
    switch (f) {
        case FontFile::ComicBold: return ND_FONT(nd_font_comic_bold);
        case FontFile::ComicBoldItalic: return ND_FONT(nd_font_comic_bold_italic);
        case FontFile::BrushScript: return ND_FONT(nd_font_brush_script);
        case FontFile::Courier: return ND_FONT(nd_font_courier);
        case FontFile::SansRegular: return ND_FONT(nd_font_sans_regular);
        case FontFile::SansBold: return ND_FONT(nd_font_sans_bold);
    }
    // Reached only by a value that is no enumerator, which gets an empty span.
    return {};
}
#undef ND_FONT

}  // namespace assets
