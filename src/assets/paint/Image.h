// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#pragma once
// The painting surface (floating-point colour) and coverage masks.

#include <cstddef>
#include <vector>

#include "assets/paint/Color.h"

namespace paint {

// A grid of values, row-major, top row first.
template <class T>
class Grid {
public:
    Grid() = default;
    Grid(int w, int h, T fill = T{})
        : w_(w), h_(h), v_(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), fill) {}

    int width() const { return w_; }
    int height() const { return h_; }
    bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < w_ && y < h_; }
    T& at(int x, int y) { return v_[index(x, y)]; }
    const T& at(int x, int y) const { return v_[index(x, y)]; }
    // Outside the grid, the nearest edge value.
    const T& clamped(int x, int y) const {
        x = x < 0 ? 0 : (x >= w_ ? w_ - 1 : x);
        y = y < 0 ? 0 : (y >= h_ ? h_ - 1 : y);
        return at(x, y);
    }
    std::vector<T>& values() { return v_; }
    const std::vector<T>& values() const { return v_; }

private:
    std::size_t index(int x, int y) const {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(w_) + static_cast<std::size_t>(x);
    }
    int w_ = 0, h_ = 0;
    std::vector<T> v_;
};

using Image = Grid<Color>;
using Mask = Grid<float>;

// Lays colour c over a pixel with opacity a (0 … 1).
inline void blend(Image& img, int x, int y, Color c, float a) {
    if (!img.contains(x, y) || a <= 0) return;
    Color& p = img.at(x, y);
    p = mix(p, c, a > 1 ? 1 : a);
}
// Adds light of colour c with strength a.
inline void addLight(Image& img, int x, int y, Color c, float a) {
    if (!img.contains(x, y) || a <= 0) return;
    img.at(x, y) = img.at(x, y) + c * a;
}

// Lays colour c over img through the mask placed with its top-left corner at ox, oy.
void stamp(Image& img, const Mask& m, int ox, int oy, Color c, float opacity = 1.0f);
// Adds light through the mask.
void glow(Image& img, const Mask& m, int ox, int oy, Color c, float strength = 1.0f);
// Copies src into dst at ox, oy.
void paste(Image& dst, const Image& src, int ox, int oy);
// Darkens the picture towards black over the outer margin pixels of each
// edge, so that nothing is cut off hard at the picture's border.
void fadeEdges(Image& img, float margin);

// Multiplies every pixel by f(x, y).
template <class F>
void shade(Image& img, F f) {
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) img.at(x, y) = img.at(x, y) * f(x, y);
}

}  // namespace paint
