// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#include "assets/paint/Image.h"

#include <algorithm>

namespace paint {

namespace {

// The rows y of a whole grid of the given height, placed at row oy of img,
// that land on rows img holds.
struct HeldRows {
    int from, to;
};
// Counts in the placed grid's own rows, to being exclusive. A mask of 10 rows at oy = 60 on a band
// holding rows 64 … 127 gives 4 and 10; without overlap, from is not below to and the callers'
// loops do nothing.
HeldRows heldRows(const Image& img, int oy, int height) {
    return {std::max(0, img.top() - oy), std::min(height, img.bottom() - oy)};
}

}  // namespace

void stamp(Image& img, const Mask& m, int ox, int oy, Color c, float opacity) {
    // Converted first, since heldRows compares with pixel rows.
    ox = img.toPixels(ox);
    oy = img.toPixels(oy);
    const auto [from, to] = heldRows(img, oy, m.height());
    for (int y = from; y < to; ++y)
        for (int x = 0; x < m.width(); ++x) blend(img, ox + x, oy + y, c, m.at(x, y) * opacity);
}

void glow(Image& img, const Mask& m, int ox, int oy, Color c, float strength) {
    ox = img.toPixels(ox);
    oy = img.toPixels(oy);
    const auto [from, to] = heldRows(img, oy, m.height());
    for (int y = from; y < to; ++y)
        for (int x = 0; x < m.width(); ++x) addLight(img, ox + x, oy + y, c, m.at(x, y) * strength);
}

void paste(Image& dst, const Image& src, int ox, int oy) {
    ox = dst.toPixels(ox);
    oy = dst.toPixels(oy);
    // This cuts rows only; columns still need the contains test below.
    const auto [from, to] = heldRows(dst, oy, src.height());
    for (int y = from; y < to; ++y)
        for (int x = 0; x < src.width(); ++x)
            if (dst.contains(ox + x, oy + y)) dst.at(ox + x, oy + y) = src.at(x, y);
}

void fadeEdges(Image& img, float margin) {
    margin = img.toPixels(margin);
    for (int y = img.top(); y < img.bottom(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            // Measured to the whole picture's borders, not the band's, so seams between bands stay
            // undarkened. Border pixels get 0; with a margin of 0 nothing changes.
            const float edge = static_cast<float>(std::min(std::min(x, img.width() - 1 - x), std::min(y, img.height() - 1 - y)));
            if (edge < margin) img.at(x, y) = img.at(x, y) * smoothstep(0.0f, margin, edge);
        }
}

}  // namespace paint
