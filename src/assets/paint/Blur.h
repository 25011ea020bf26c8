// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#pragma once
// Soft focus: repeated box blurs, close to a Gaussian of the given radius
// (in scene units: a grid painted at a scale is blurred that much more).

#include "assets/paint/Image.h"

namespace paint {

void blur(Mask& m, int radius);
void blur(Image& img, int radius);

// Adds a blurred copy of the picture to itself: light bleeding into the dark
// around it, as glowing things do.
void bloom(Image& img, int radius, float strength);

// Each of the picture's channels in turn copied into one float grid (a third
// of a colour grid) and blurred there, then handed to use(channel, blurred).
// The blur works on each channel alone, so the values are the very ones of
// blurring a copy of the whole picture; a channel changed by use is changed
// only after its own copy was taken.
template <class Use>
void eachChannelBlurred(const Image& img, int radius, Use&& use) {
    Mask one = Mask::like(img);
    for (float Color::*channel : {&Color::r, &Color::g, &Color::b}) {
        const auto& from = img.values();
        auto& to = one.values();
        for (std::size_t i = 0; i < to.size(); ++i) to[i] = from[i].*channel;
        blur(one, radius);
        use(channel, static_cast<const Mask&>(one));
    }
}

}  // namespace paint
