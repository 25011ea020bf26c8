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

// The same, without a grid of its own: calls use(x, y, c) with the spread
// colour c of every pixel (x, y) of grid, the rows shared among threads
// (Rows.h), so use must touch that pixel alone. Laying a layer over a
// picture so takes no copy of the picture's size.
template <class Use>
void spreadEach(const Image& own, const Grid<Color>& grid, Use&& use) {
    const int w = own.width(), h = own.height();
    if (w == 0 || h == 0) return;
    auto cell = [](float f, int n) { return std::clamp(static_cast<int>(f), 0, std::max(n - 2, 0)); };
    eachRow(0, grid.height(), [&](int y) {
        const float fy = std::clamp(grid.scenePoint(0, y).y - 0.5f, 0.0f, static_cast<float>(h - 1));
        const int y0 = cell(fy, h), y1 = std::min(y0 + 1, h - 1);
        const float ty = fy - static_cast<float>(y0);
        for (int x = 0; x < grid.width(); ++x) {
            const float fx = std::clamp(grid.scenePoint(x, y).x - 0.5f, 0.0f, static_cast<float>(w - 1));
            const int x0 = cell(fx, w), x1 = std::min(x0 + 1, w - 1);
            const float tx = fx - static_cast<float>(x0);
            use(x, y, mix(mix(own.at(x0, y0), own.at(x1, y0), tx), mix(own.at(x0, y1), own.at(x1, y1), tx), ty));
        }
    }, rowsWorthAThread(grid.width()));
}

}  // namespace paint
