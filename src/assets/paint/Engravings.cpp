// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#include "assets/paint/Engravings.h"

#include "assets/paint/Lettering.h"

namespace paint {

Mask engravingMask(const Engraving& e, double s) {
    return e.trim ? trimmedLettering(Face::Engraved, e.pixelSize, e.text, s)
                  : lettering(Face::Engraved, e.pixelSize, e.text, s);
}

void carveReadable(Image& img, const Mask& text, int ox, int oy, Color face, Color lip) {
    const auto at = [&](int x, int y) { return text.contains(x, y) ? text.at(x, y) : 0.0f; };
    // The edges of the cut are one scene unit wide.
    const int step = img.toPixels(1);
    ox = img.toPixels(ox);
    oy = img.toPixels(oy);
    for (int y = 0; y < text.height() + step; ++y)
        for (int x = 0; x < text.width() + step; ++x) {
            const int px = ox + x, py = oy + y;
            if (!img.contains(px, py)) continue;
            const float a = at(x, y);
            const float above = at(x - step, y - step);
            Color& c = img.at(px, py);
            // The face of the cut, pale in the moonlight, with a little of
            // the stone's grain left in it.
            c = mix(c, face + c * 0.6f, a);
            // The upper edge of the cut lies in its own shadow.
            if (a > above) c = c * (1.0f - 0.55f * (a - above));
            // The lower lip of the cut catches the light.
            if (above > a) c = c + lip * (above - a);
        }
}

}  // namespace paint
