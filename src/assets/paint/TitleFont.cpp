/*
 * Exposes the bytes between two externally defined symbols as a read-only span, without copying
 * them.
 */
#include "assets/paint/TitleFont.h"

extern "C" const unsigned char nd_font_gothic_begin[];
extern "C" const unsigned char nd_font_gothic_end[];

namespace paint {

std::span<const unsigned char> titleFontFile() { return {nd_font_gothic_begin, nd_font_gothic_end}; }

}  // namespace paint
