// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#pragma once
// A path as the game's messages show it. The system names files in UTF-8;
// the game's text is single-byte Latin-1, so a path goes into a message
// converted, once: "/home/josé" shows as written, not as "josÃ©".

#include <string>
#include <string_view>

namespace files {

// The UTF-8 path in Latin-1: each character of U+0000 .. U+00FF becomes its
// byte, every other character, and every byte that is not part of a valid
// UTF-8 sequence, becomes '?'.
std::string shownPath(std::string_view utf8);

}  // namespace files
