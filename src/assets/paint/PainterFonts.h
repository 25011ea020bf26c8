// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#pragma once
// The faces only the painter needs, embedded into it.

#include <span>

namespace paint {

std::span<const unsigned char> titleFontFile();      // gothic, for titles
std::span<const unsigned char> engravingFontFile();  // roman, for words cut in stone

}  // namespace paint
