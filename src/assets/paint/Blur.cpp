// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#include "assets/paint/Blur.h"

#include <vector>

namespace paint {

namespace {

// One box blur along rows (step 1) or columns, edges repeated.
template <class T>
void boxPass(Grid<T>& g, int r, bool alongRows) {
    const int w = g.width(), h = g.height();
    const int n = alongRows ? w : h, lines = alongRows ? h : w;
    std::vector<T> line(static_cast<std::size_t>(n));
    const float inv = 1.0f / static_cast<float>(2 * r + 1);
    for (int l = 0; l < lines; ++l) {
        auto get = [&](int i) -> const T& {
            i = i < 0 ? 0 : (i >= n ? n - 1 : i);
            return alongRows ? g.at(i, l) : g.at(l, i);
        };
        T sum{};
        for (int i = -r; i <= r; ++i) sum = sum + get(i);
        for (int i = 0; i < n; ++i) {
            line[static_cast<std::size_t>(i)] = sum * inv;
            sum = sum + get(i + r + 1) - get(i - r);
        }
        for (int i = 0; i < n; ++i) (alongRows ? g.at(i, l) : g.at(l, i)) = line[static_cast<std::size_t>(i)];
    }
}

template <class T>
void blurGrid(Grid<T>& g, int radius) {
    if (radius <= 0 || g.width() == 0) return;
    radius = g.toPixels(radius);
    // Three box passes of a third of the radius each approach a Gaussian.
    const int r = radius / 3 > 0 ? radius / 3 : 1;
    for (int pass = 0; pass < 3; ++pass) {
        boxPass(g, r, true);
        boxPass(g, r, false);
    }
}

}  // namespace

void blur(Mask& m, int radius) { blurGrid(m, radius); }
void blur(Image& img, int radius) { blurGrid(img, radius); }

void bloom(Image& img, int radius, float strength) {
    Image glow = img;
    blurGrid(glow, radius);
    auto& dst = img.values();
    const auto& src = glow.values();
    for (std::size_t i = 0; i < dst.size(); ++i) dst[i] = dst[i] + src[i] * strength;
}

}  // namespace paint
