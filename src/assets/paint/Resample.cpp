// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#include "assets/paint/Resample.h"

#include <algorithm>

#include "assets/paint/Rows.h"

namespace paint {

Image spreadOver(const Image& own, const Image& grid) {
    Image out = Image::like(grid);
    const int w = own.width(), h = own.height();
    if (w == 0 || h == 0) return out;
    auto cell = [](float f, int n) { return std::clamp(static_cast<int>(f), 0, std::max(n - 2, 0)); };
    eachRow(0, out.height(), [&](int y) {
        const float fy = std::clamp(out.scenePoint(0, y).y - 0.5f, 0.0f, static_cast<float>(h - 1));
        const int y0 = cell(fy, h), y1 = std::min(y0 + 1, h - 1);
        const float ty = fy - static_cast<float>(y0);
        for (int x = 0; x < out.width(); ++x) {
            const float fx = std::clamp(out.scenePoint(x, y).x - 0.5f, 0.0f, static_cast<float>(w - 1));
            const int x0 = cell(fx, w), x1 = std::min(x0 + 1, w - 1);
            const float tx = fx - static_cast<float>(x0);
            out.at(x, y) = mix(mix(own.at(x0, y0), own.at(x1, y0), tx), mix(own.at(x0, y1), own.at(x1, y1), tx), ty);
        }
    }, rowsWorthAThread(out.width()));
    return out;
}

}  // namespace paint
