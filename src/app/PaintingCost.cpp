// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#include "app/PaintingCost.h"

#include <algorithm>
#include <cmath>

#include "assets/PictureCacheFile.h"

namespace app {

namespace {

struct PerPixel {
    double bytes;  // heap held at most, per pixel of the picture painted
    double ns;     // processor time per pixel
};

// Measured at 1.2 and 1.6 (the larger of the two and some 4 % over, to
// half a byte; a painting that comes to hold less leaves only some room
// unused): the heavy backdrops hold float grids of the whole picture, the
// ghosts' fog and glow several; the blocks and small pieces hold little
// more than themselves. The pictures painted in bands are measured through
// their rows into a sink that keeps none of them (painting_memory --rows),
// as the set's workers paint them, packing the rows as they come: they hold
// a few bands and the rows their blurs still reach (the title its lettering
// too, the scare faces their hair's strands).
PerPixel perPixel(assets::Pic id) {
    using assets::Pic;
    switch (id) {
    case Pic::Imageback: return {1.5, 620};
    case Pic::Img0: return {3.5, 660};
    case Pic::Imageback2: return {6, 710};
    case Pic::imggameback: return {2.5, 230};
    case Pic::Imagehighscore: return {5, 240};
    case Pic::Imagehstor: return {5.5, 400};
    case Pic::imghorror1: return {8, 630};
    case Pic::Imghorror2: return {4, 400};
    case Pic::imghorror3: return {9.5, 700};
    case Pic::imghorror4: return {8.5, 620};
    case Pic::imghorror5: return {8, 540};
    case Pic::Imagenext: return {21, 400};
    case Pic::Imagesplat: return {23.5, 400};
    default: return {16, 200};
    }
}

// What packing a picture's rows as they come holds beside its painting:
// the packer (about 1.75 MB once a picture is some 300 kB or more, what it
// looks back over and its tables; less for a small one) and the frame so
// far, about a byte a pixel, a quarter more to be safe.
double packingBytes(double pixels) { return std::min(1.75e6, 0.1e6 + 24.0 * pixels) + 1.25 * pixels; }

}  // namespace

PaintingCost paintingCost(assets::Pic id, double s) {
    const double pixels =
        static_cast<double>(assets::scaledWidth(id, s)) * static_cast<double>(assets::scaledHeight(id, s));
    const PerPixel p = perPixel(id);
    return {static_cast<std::size_t>(std::ceil(pixels * p.bytes + packingBytes(pixels))), pixels * p.ns / 1e6};
}

}  // namespace app
