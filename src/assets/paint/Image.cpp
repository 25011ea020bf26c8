// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#include "assets/paint/Image.h"

#include <algorithm>

namespace paint {

void stamp(Image& img, const Mask& m, int ox, int oy, Color c, float opacity) {
    ox = img.toPixels(ox);
    oy = img.toPixels(oy);
    for (int y = 0; y < m.height(); ++y)
        for (int x = 0; x < m.width(); ++x) blend(img, ox + x, oy + y, c, m.at(x, y) * opacity);
}

void glow(Image& img, const Mask& m, int ox, int oy, Color c, float strength) {
    ox = img.toPixels(ox);
    oy = img.toPixels(oy);
    for (int y = 0; y < m.height(); ++y)
        for (int x = 0; x < m.width(); ++x) addLight(img, ox + x, oy + y, c, m.at(x, y) * strength);
}

void paste(Image& dst, const Image& src, int ox, int oy) {
    ox = dst.toPixels(ox);
    oy = dst.toPixels(oy);
    for (int y = 0; y < src.height(); ++y)
        for (int x = 0; x < src.width(); ++x)
            if (dst.contains(ox + x, oy + y)) dst.at(ox + x, oy + y) = src.at(x, y);
}

void fadeEdges(Image& img, float margin) {
    margin = img.toPixels(margin);
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const float edge = static_cast<float>(std::min(std::min(x, img.width() - 1 - x), std::min(y, img.height() - 1 - y)));
            if (edge < margin) img.at(x, y) = img.at(x, y) * smoothstep(0.0f, margin, edge);
        }
}

}  // namespace paint
