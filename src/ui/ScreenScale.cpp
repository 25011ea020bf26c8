// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#include "ui/ScreenScale.h"

#include <algorithm>

#include "ui/Canvas.h"

namespace ui {

ScreenScale ScreenScale::fit(int windowW, int windowH, int designW, int designH) {
    ScreenScale s;
    if (designW > 0 && designH > 0) s.k = std::max(1, std::min(windowW / designW, windowH / designH));
    s.logicalW = std::max(0, windowW) / s.k;
    s.logicalH = std::max(0, windowH) / s.k;
    s.offsetX = (std::max(0, windowW) - s.logicalW * s.k) / 2;
    s.offsetY = (std::max(0, windowH) - s.logicalH * s.k) / 2;
    return s;
}

void scaleInto(const Canvas& scene, const Rect& r, const ScreenScale& scale, std::uint32_t* window, int stride) {
    const int k = scale.k;
    const std::size_t pitch = static_cast<std::size_t>(stride);
    for (int y = r.y; y < r.bottom(); ++y) {
        const Rgb* src = scene.row(y) + r.x;
        std::uint32_t* first = window + static_cast<std::size_t>(scale.offsetY + y * k) * pitch +
                               static_cast<std::size_t>(scale.offsetX + r.x * k);
        std::uint32_t* out = first;
        for (int x = 0; x < r.w; ++x, out += k) std::fill(out, out + k, src[x]);
        const std::size_t width = static_cast<std::size_t>(r.w) * static_cast<std::size_t>(k);
        for (int i = 1; i < k; ++i) std::copy(first, first + width, first + static_cast<std::size_t>(i) * pitch);
    }
}

}  // namespace ui
