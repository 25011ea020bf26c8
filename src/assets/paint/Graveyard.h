// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#pragma once
// The graveyard wall shared by the game's background and the title picture.

#include "assets/paint/Image.h"

namespace paint {

inline constexpr int kSceneWidth = 1280;
inline constexpr int kSceneHeight = 768;

struct GraveyardStyle {
    bool paintedSky = false;   // a night sky with stars; otherwise the sky is left black
    bool scorePlaque = false;  // the gravestone that carries level and score
    bool boardTablet = false;  // the arched tablet that stands behind the board
};

struct Graveyard {
    Image img;
    Flags open;  // 1 where the picture is meant to be true black: frame, sky, gaps; else 0
};

// The graveyard of 1280 x 768 scene units, painted at scale s.
Graveyard paintGraveyard(const GraveyardStyle& style, double s);

}  // namespace paint
