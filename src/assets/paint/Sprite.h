// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#pragma once
// Small pictures painted sample by sample, with hard transparent edges: a
// pixel is either the key colour or wholly the sprite's own colour, so no
// halo of the key shows around a sprite drawn transparent.

#include <optional>
#include <utility>

#include "assets/paint/Finish.h"
#include "assets/paint/Vec.h"

namespace paint {

// f(p) gives the colour at point p (scene units, 0 … w) or nothing outside
// the sprite, painted w x h scene units large at scale s. Each pixel takes
// n × n samples.
template <class F>
ui::Bitmap paintSprite(int w, int h, double s, ui::Rgb key, F&& f, int n = 4) {
    Image img = Image::scaled(w, h, s);
    Mask solid = Mask::like(img);
    const float step = 1.0f / static_cast<float>(n);
    const float scale = img.scale();
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            Color sum{};
            int inside = 0;
            for (int sy = 0; sy < n; ++sy)
                for (int sx = 0; sx < n; ++sx) {
                    const Vec2 p{(static_cast<float>(x) + (static_cast<float>(sx) + 0.5f) * step) / scale,
                                 (static_cast<float>(y) + (static_cast<float>(sy) + 0.5f) * step) / scale};
                    if (const std::optional<Color> c = f(p)) {
                        sum = sum + *c;
                        ++inside;
                    }
                }
            if (inside > 0) img.at(x, y) = sum * (1.0f / static_cast<float>(inside));
            solid.at(x, y) = static_cast<float>(inside) / static_cast<float>(n * n);
        }
    return finishKeyed(std::move(img), solid, key);
}

}  // namespace paint
