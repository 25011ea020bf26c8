#include "assets/paint/PainterFonts.h"

extern "C" const unsigned char nd_font_gothic_begin[];
extern "C" const unsigned char nd_font_gothic_end[];
extern "C" const unsigned char nd_font_engraving_begin[];
extern "C" const unsigned char nd_font_engraving_end[];

namespace paint {

std::span<const unsigned char> titleFontFile() { return {nd_font_gothic_begin, nd_font_gothic_end}; }
std::span<const unsigned char> engravingFontFile() { return {nd_font_engraving_begin, nd_font_engraving_end}; }

}  // namespace paint
