// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#pragma once
// The parts of the window that changed since the last frame. Touching
// rectangles merge; past a few dozen the region becomes their bounding box.

#include <utility>
#include <vector>

#include "ui/Geometry.h"

namespace ui {

class DirtyRegion {
public:
    void add(const Rect& r);
    bool empty() const { return rects_.empty(); }
    std::vector<Rect> take() { return std::exchange(rects_, {}); }

private:
    std::vector<Rect> rects_;
};

}  // namespace ui
