// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#pragma once
// The words cut into the stones of the graveyard backdrop, where they stand
// (scene pixels), and how they are cut so that they read against the dark
// slate: the letters' faces catch the moonlight, a shadow falls inside
// their upper edges and a lit lip runs along their lower ones.

#include <array>
#include <string_view>

#include "assets/paint/Color.h"
#include "assets/paint/Image.h"

namespace paint {

struct Engraving {
    std::string_view text;
    int pixelSize;
    int centreX;  // the middle of the word
    int top;      // its mask's top (trimmed to the ink when trim is set)
    bool trim;
};

inline constexpr Engraving kRequiescat{"Requiescat in pace", 30, 640, 66, true};
inline constexpr Engraving kLevelWord{"Level", 32, 196, 146, false};
inline constexpr Engraving kScoreWord{"Score", 30, 196, 288, false};
inline constexpr std::array<Engraving, 3> kEngravings{kRequiescat, kLevelWord, kScoreWord};

// The word's coverage mask, as it is cut, painted at scale s.
Mask engravingMask(const Engraving& e, double s);

// Cuts the lettering into stone at ox, oy (scene units) so that it reads: the letters'
// faces lit towards `face` (keeping some of the stone's grain), a shadow
// inside their upper-left edges, the lit lip below them.
void carveReadable(Image& img, const Mask& text, int ox, int oy, Color face, Color lip);

}  // namespace paint
