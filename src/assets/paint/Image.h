// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#pragma once
// The painting surface (floating-point colour) and coverage masks.

#include <cassert>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "assets/paint/Color.h"
#include "assets/paint/Vec.h"
#include "ui/ScaledSize.h"

namespace paint {

// A grid of values, row-major, top row first. A grid is painted at a
// scale: the painters place everything in scene units (the pixels of the
// picture at its own size), and a grid at scale s holds ceil(w * s) x
// ceil(h * s) pixels for w x h scene units. At scale 1 a scene unit is a
// pixel and every conversion below is exact, so a picture painted at 1 is
// the very picture painted before there were scales.
template <class T>
class Grid {
public:
    Grid() = default;
    // w x h pixels, at scale 1.
    Grid(int w, int h, T fill = T{}) : Grid(w, h, w, h, 1.0, fill) {}
    // For w x h scene units, painted at scale s.
    static Grid scaled(int w, int h, double s, T fill = T{}) {
        return Grid(ui::scaledLength(w, s), ui::scaledLength(h, s), w, h, s, fill);
    }
    // The same size and scale as g, holding the same rows.
    template <class U>
    static Grid like(const Grid<U>& g, T fill = T{}) {
        return Grid(g.width(), g.height(), g.sceneWidth(), g.sceneHeight(), g.exactScale(), g.top(), g.rows(), fill);
    }
    // A band of the grid scaled(w, h, s): it holds only the `count` rows of
    // pixels from `first` on (cut to the grid), so that a large picture can
    // be painted a band at a time. Everything else is as in the whole grid:
    // its size, its scale, its scene points. A painter paints a band by
    // painting the rows top() … bottom() - 1 of its picture, exactly as it
    // would paint them in the whole grid.
    static Grid band(int w, int h, double s, int first, int count, T fill = T{}) {
        const int pw = ui::scaledLength(w, s), ph = ui::scaledLength(h, s);
        first = first < 0 ? 0 : (first > ph ? ph : first);
        count = count < 0 ? 0 : (count > ph - first ? ph - first : count);
        return Grid(pw, ph, w, h, s, first, count, fill);
    }

    // In pixels, of the whole picture.
    int width() const { return w_; }
    int height() const { return h_; }
    // The rows of pixels held: top() … bottom() - 1 (all of them but in a band).
    int top() const { return top_; }
    int bottom() const { return top_ + rows_; }
    int rows() const { return rows_; }
    bool whole() const { return top_ == 0 && rows_ == h_; }
    // In scene units.
    int sceneWidth() const { return sceneW_; }
    int sceneHeight() const { return sceneH_; }
    // Pixels per scene unit.
    float scale() const { return static_cast<float>(s_); }
    double exactScale() const { return s_; }
    bool unscaled() const { return s_ == 1.0; }
    // The scene point at the middle of pixel (x, y).
    Vec2 scenePoint(int x, int y) const {
        const float s = scale();
        return {(static_cast<float>(x) + 0.5f) / s, (static_cast<float>(y) + 0.5f) / s};
    }
    // The pixel a whole number of scene units comes to (offsets, radii).
    int toPixels(int u) const { return unscaled() ? u : static_cast<int>(std::lround(u * s_)); }
    // A length in scene units, in pixels.
    float toPixels(float u) const { return unscaled() ? u : u * scale(); }
    // Whether pixel (x, y) is held: in the picture and, in a band, in its rows.
    bool contains(int x, int y) const { return x >= 0 && y >= top_ && x < w_ && y < top_ + rows_; }
    // at() is for held pixels only.
    T& at(int x, int y) { return v_[index(x, y)]; }
    const T& at(int x, int y) const { return v_[index(x, y)]; }
    // Outside the grid, the nearest edge value (of a whole grid).
    const T& clamped(int x, int y) const {
        x = x < 0 ? 0 : (x >= w_ ? w_ - 1 : x);
        y = y < 0 ? 0 : (y >= h_ ? h_ - 1 : y);
        return at(x, y);
    }
    // The held pixels, row-major from row top().
    std::vector<T>& values() { return v_; }
    const std::vector<T>& values() const { return v_; }

private:
    Grid(int w, int h, int sceneW, int sceneH, double s, T fill) : Grid(w, h, sceneW, sceneH, s, 0, h, fill) {}
    Grid(int w, int h, int sceneW, int sceneH, double s, int top, int rows, T fill)
        : w_(w), h_(h), sceneW_(sceneW), sceneH_(sceneH), s_(s), top_(top), rows_(rows),
          v_(static_cast<std::size_t>(w) * static_cast<std::size_t>(rows), fill) {}
    std::size_t index(int x, int y) const {
        assert(contains(x, y));
        return static_cast<std::size_t>(y - top_) * static_cast<std::size_t>(w_) + static_cast<std::size_t>(x);
    }
    int w_ = 0, h_ = 0;
    int sceneW_ = 0, sceneH_ = 0;
    double s_ = 1.0;
    int top_ = 0, rows_ = 0;
    std::vector<T> v_;
};

using Image = Grid<Color>;
using Mask = Grid<float>;
// One byte a pixel, for what each pixel only is or is not (0 or 1): which
// pixels a picture leaves see-through, say. A third of a mask's memory.
using Flags = Grid<std::uint8_t>;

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

// The mask and the pictures below are of the same scale; offsets and
// margins are in scene units. The picture painted may be a band (it paints
// the rows it holds); the masks and sources are whole.

// Lays colour c over img through the mask placed with its top-left corner at ox, oy.
void stamp(Image& img, const Mask& m, int ox, int oy, Color c, float opacity = 1.0f);
// Adds light through the mask.
void glow(Image& img, const Mask& m, int ox, int oy, Color c, float strength = 1.0f);
// Copies src into dst at ox, oy.
void paste(Image& dst, const Image& src, int ox, int oy);
// Darkens the picture towards black over the outer margin of each edge, so
// that nothing is cut off hard at the picture's border.
void fadeEdges(Image& img, float margin);

// Multiplies every pixel held by f(x, y).
template <class F>
void shade(Image& img, F f) {
    for (int y = img.top(); y < img.bottom(); ++y)
        for (int x = 0; x < img.width(); ++x) img.at(x, y) = img.at(x, y) * f(x, y);
}

}  // namespace paint
