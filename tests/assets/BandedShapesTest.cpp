// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

// The shadows and glowing lettering of a picture painted in bands: worked
// out a band of rows at a time, their rows are the whole picture's, bit for
// bit.

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

#include "assets/paint/Lettering.h"
#include "assets/paint/Lit.h"
#include "assets/paint/Noise.h"

namespace {

using paint::Color;
using paint::Image;
using paint::Mask;

float noiseAt(int x, int y) { return paint::hash01(x, y, 3); }

// The same bits, not merely equal values.
template <class T>
bool sameBits(const T& a, const T& b) { return std::memcmp(&a, &b, sizeof(T)) == 0; }

// Some picture to lay shadows and lettering over.
void paintSome(Image& img) {
    for (int y = img.top(); y < img.bottom(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const float v = paint::hash01(x, y, 9);
            img.at(x, y) = Color{v, 0.5f * v, 1.0f - v};
        }
}

// Every pixel band holds is the whole picture's there.
void expectRowsOf(const Image& whole, const Image& band) {
    for (int y = band.top(); y < band.bottom(); ++y)
        for (int x = 0; x < band.width(); ++x)
            if (!sameBits(band.at(x, y), whole.at(x, y))) {
                ADD_FAILURE() << "pixel " << x << ", " << y << " of the band " << band.top() << " … " << band.bottom();
                return;
            }
}

TEST(BandedShapes, ShadowsAndGlowingLetteringInBandsAreTheWholePicturesRows) {
    constexpr int kW = 90, kH = 70;
    // A rounded box that reaches over the picture's top edge, so that the
    // edges of the shadow's own mask (at 1x, the picture's) matter.
    const auto sdf = [](paint::Vec2 p) { return paint::sdRoundBox(p, {40, 12}, {24, 20}, 5); };
    const paint::Box bb{10, -12, 70, 36};
    for (const double s : {1.0, 1.3}) {
        SCOPED_TRACE(s);
        Mask text = Mask::scaled(22, 9, s);
        for (int y = 0; y < text.height(); ++y)
            for (int x = 0; x < text.width(); ++x) text.at(x, y) = noiseAt(x, y) > 0.5f ? 1.0f : 0.0f;
        Image whole = Image::scaled(kW, kH, s);
        paintSome(whole);
        paint::castShadow(whole, bb, sdf, 9, 4, 6, 0.8f);
        paint::glowingText(whole, text, 30, 25, Color{0.9f, 0.8f, 0.7f}, Color{0.4f, 0.1f, 0.0f}, 6, 0.5f);

        const Image like = Image::band(kW, kH, s, 0, 0);
        for (const int rows : {1, 13}) {
            SCOPED_TRACE(rows);
            paint::ShadowBands shadow(like, bb, sdf, 9, 4, 6, 0.8f);
            paint::GlowingText glowing(text, 30, 25, Color{0.9f, 0.8f, 0.7f}, Color{0.4f, 0.1f, 0.0f}, 6, 0.5f);
            for (int top = 0; top < whole.height(); top += rows) {
                Image band = Image::band(kW, kH, s, top, rows);
                paintSome(band);
                if (rows == 1) {
                    shadow.lay(band);
                    glowing.paint(band);
                } else {
                    // Worked out for the band, then laid over it in two parts.
                    shadow.reach(band.top(), band.bottom());
                    glowing.reach(band.top(), band.bottom());
                    for (const int first : {band.top(), band.top() + 5}) {
                        Image part = Image::band(kW, kH, s, first, first == band.top() ? 5 : band.bottom() - first);
                        for (int y = part.top(); y < part.bottom(); ++y)
                            for (int x = 0; x < part.width(); ++x) part.at(x, y) = band.at(x, y);
                        shadow.layHeld(part);
                        glowing.paintHeld(part);
                        for (int y = part.top(); y < part.bottom(); ++y)
                            for (int x = 0; x < part.width(); ++x) band.at(x, y) = part.at(x, y);
                    }
                }
                expectRowsOf(whole, band);
            }
        }
        // A band painted alone, by the shadow made for it.
        Image band = Image::band(kW, kH, s, 20, 11);
        paintSome(band);
        paint::castShadow(band, bb, sdf, 9, 4, 6, 0.8f);
        Image shadowed = Image::scaled(kW, kH, s);
        paintSome(shadowed);
        paint::castShadow(shadowed, bb, sdf, 9, 4, 6, 0.8f);
        expectRowsOf(shadowed, band);
    }
}

}  // namespace
