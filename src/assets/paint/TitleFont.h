#pragma once
// The gothic face of the painted titles, embedded into the painter only.

#include <span>

namespace paint {

std::span<const unsigned char> titleFontFile();

}  // namespace paint
