// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#include "assets/paint/PainterFonts.h"

#include <cstdint>

// Hands out two font files linked into the program as spans over their static bytes, without
// copying.
extern "C" const unsigned char nd_font_gothic_data[];
// The array is declared without a bound, so its length has to come from this symbol.
extern "C" const std::uint64_t nd_font_gothic_size;
extern "C" const unsigned char nd_font_engraving_data[];
extern "C" const std::uint64_t nd_font_engraving_size;

namespace paint {

std::span<const unsigned char> titleFontFile() {
    return {nd_font_gothic_data, static_cast<std::size_t>(nd_font_gothic_size)};
}
std::span<const unsigned char> engravingFontFile() {
    return {nd_font_engraving_data, static_cast<std::size_t>(nd_font_engraving_size)};
}

}  // namespace paint
