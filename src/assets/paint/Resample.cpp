// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#include "assets/paint/Resample.h"

namespace paint {

Image spreadOver(const Image& own, const Image& grid) {
    Image out = Image::like(grid);
    spreadEach(own, out, [&out](int x, int y, Color c) { out.at(x, y) = c; });
    return out;
}

}  // namespace paint
