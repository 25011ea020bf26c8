// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#pragma once
// How a window shows a scene drawn for a design size: every pixel of the
// scene becomes a k x k square, k the largest whole number with the scaled
// design size inside the window (at least 1). The scene is laid out at the
// window's size divided by k, the logical size, and the scaled picture sits
// in the middle of the window, with less than k pixels to spare on a side.

#include <cstdint>
#include <vector>

#include "ui/Geometry.h"

namespace ui {

class Canvas;

struct ScreenScale {
    int k = 1;
    int logicalW = 0;
    int logicalH = 0;
    int offsetX = 0;  // where the scaled picture starts in the window
    int offsetY = 0;

    // A design size of 0 x 0 shows the scene unscaled.
    static ScreenScale fit(int windowW, int windowH, int designW, int designH);

    // A window position to the scene's (rounded down, so the spare border
    // lies outside the scene).
    int toLogicalX(int x) const { return floorDiv(x - offsetX); }
    int toLogicalY(int y) const { return floorDiv(y - offsetY); }
    // A rectangle of the scene to the window's pixels it covers.
    Rect toWindow(const Rect& r) const { return {offsetX + r.x * k, offsetY + r.y * k, r.w * k, r.h * k}; }

private:
    int floorDiv(int v) const { return v >= 0 ? v / k : -((-v + k - 1) / k); }
};

// Copies the part `r` of the scene into a window buffer of 32-bit pixels
// (rows `stride` pixels apart), each pixel as a k x k square (nearest
// neighbour). `r` must lie inside the canvas and its scaled copy inside the
// buffer.
void scaleInto(const Canvas& scene, const Rect& r, const ScreenScale& scale, std::uint32_t* window, int stride);

}  // namespace ui
