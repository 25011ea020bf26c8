// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#pragma once
// Small measurements over pictures, shared by the picture tests.

#include <cstddef>

#include "ui/Bitmap.h"

namespace assets_test {

struct Rect {
    int x, y, w, h;
};

inline double lum(ui::Rgb c) { return 0.2126 * ui::red(c) + 0.7152 * ui::green(c) + 0.0722 * ui::blue(c); }

// How many pixels of the rectangle satisfy pred.
template <class Pred>
std::size_t countIn(const ui::Bitmap& b, Rect r, Pred pred) {
    std::size_t n = 0;
    for (int y = r.y; y < r.y + r.h; ++y)
        for (int x = r.x; x < r.x + r.w; ++x)
            if (pred(b.at(x, y))) ++n;
    return n;
}

inline Rect whole(const ui::Bitmap& b) { return {0, 0, b.width, b.height}; }

inline double meanLum(const ui::Bitmap& b, Rect r) {
    double s = 0;
    for (int y = r.y; y < r.y + r.h; ++y)
        for (int x = r.x; x < r.x + r.w; ++x) s += lum(b.at(x, y));
    return s / (static_cast<double>(r.w) * r.h);
}

}  // namespace assets_test
