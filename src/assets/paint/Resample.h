// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#pragma once
// Smooth layers (wide hazes) hold no detail finer than their blur, so a
// picture painted larger than its own size can paint them at its own size
// and spread them over its grid: the same layer for a fraction of the work.

#include <algorithm>

#include "assets/paint/Image.h"
#include "assets/paint/Rows.h"

namespace paint {

// A picture at its own size (scale 1) spread bilinearly over a grid of the
// same scene size, between the middles of its pixels.
Image spreadOver(const Image& own, const Image& grid);

// Where row y of grid lies over a picture h rows high at its own size: its
// rows above and below, and how far between them (0 … 1).
struct SpreadRows {
    int above, below;
    float t;
};
// The first of the two pixels a point f (in pixels from the first's middle)
// falls between, of n.
inline int spreadCell(float f, int n) { return std::clamp(static_cast<int>(f), 0, std::max(n - 2, 0)); }
inline SpreadRows spreadRowsOf(int h, const Image& grid, int y) {
    const float fy = std::clamp(grid.scenePoint(0, y).y - 0.5f, 0.0f, static_cast<float>(h - 1));
    const int y0 = spreadCell(fy, h);
    return {y0, std::min(y0 + 1, h - 1), fy - static_cast<float>(y0)};
}

// Calls use(x, c) with the spread colour c of every pixel (x, y) of row y
// of grid, from the rows above and below it (spreadRowsOf) of a picture w
// pixels wide at its own size.
template <class Use>
void spreadRow(const Color* above, const Color* below, int w, float t, const Image& grid, int y, Use&& use) {
    for (int x = 0; x < grid.width(); ++x) {
        const float fx = std::clamp(grid.scenePoint(x, y).x - 0.5f, 0.0f, static_cast<float>(w - 1));
        const int x0 = spreadCell(fx, w), x1 = std::min(x0 + 1, w - 1);
        const float tx = fx - static_cast<float>(x0);
        use(x, mix(mix(above[x0], above[x1], tx), mix(below[x0], below[x1], tx), t));
    }
}

// The same over the whole grid: calls use(x, y, c) with the spread colour c
// of every pixel (x, y) of grid, the rows shared among threads (Rows.h), so
// use must touch that pixel alone. Laying a layer over a picture so takes
// no copy of the picture's size.
template <class Use>
void spreadEach(const Image& own, const Image& grid, Use&& use) {
    const int w = own.width(), h = own.height();
    if (w == 0 || h == 0) return;
    eachRow(0, grid.height(), [&](int y) {
        const SpreadRows r = spreadRowsOf(h, grid, y);
        spreadRow(&own.at(0, r.above), &own.at(0, r.below), w, r.t, grid, y,
                  [&](int x, Color c) { use(x, y, c); });
    }, rowsWorthAThread(grid.width()));
}

}  // namespace paint
