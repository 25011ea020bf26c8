// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#pragma once
// The jack-o'-lantern of the window icon, painted at any size on a
// transparent ground: the desktop's icons of the game.

#include <cstdint>
#include <vector>

namespace paint {

struct IconImage {
    int size = 0;                    // width and height
    std::vector<std::uint8_t> rgba;  // size * size pixels, R G B A, top row first, alpha not premultiplied
};

IconImage paintIconAt(int size);

}  // namespace paint
