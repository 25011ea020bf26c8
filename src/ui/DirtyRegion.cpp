// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#include "ui/DirtyRegion.h"

namespace ui {

// Keeps the stored rectangles from touching one another: a new one absorbs those it touches before
// it is stored.
void DirtyRegion::add(const Rect& r) {
    if (r.empty()) return;
    Rect merged = r;
    // Every merge restarts the scan, since the grown box may reach rectangles already passed over.
    for (bool again = true; again;) {
        again = false;
        for (std::size_t i = 0; i < rects_.size(); ++i) {
            if (touches(rects_[i], merged)) {
                merged = unite(rects_[i], merged);
                rects_[i] = rects_.back();
                rects_.pop_back();
                again = true;
                break;
            }
        }
    }
    rects_.push_back(merged);
    if (rects_.size() > 48) {
        Rect all;
        for (const Rect& x : rects_) all = unite(all, x);
        rects_.assign(1, all);
    }
}

}  // namespace ui
