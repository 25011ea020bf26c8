// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#include "scene/CoveredPictures.h"

#include "ui/Geometry.h"

namespace scene {

// A picture lies wholly under the cover when the union of both rectangles equals the cover's own;
// a cover not showing or not opaque drops nothing.
void dropPicturesCoveredBy(Scene& s, const ui::Control& cover) {
    if (!cover.showing() || !cover.opaque()) return;
    const ui::Rect over = cover.windowRect();
    for (ui::Image* beneath : {s.Imageback, s.Imageback2, s.imggameback}) {
        if (ui::unite(over, beneath->windowRect()) == over) beneath->dropPixels();
    }
}

}  // namespace scene
