// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#pragma once
// The graveyard wall shared by the game's background and the title picture.

#include <memory>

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

// The same graveyard painted a band of rows at a time: what the bands share
// (the outlines along the rows and columns, the engraved words, the stones'
// shadows as they are worked out down the picture) is made once;
// reach(top, bottom) works out the shadows over the picture's rows top …
// bottom - 1 (the bands in turn, top to bottom, each once), and paint(g)
// paints any of those rows g.img holds (Grid::band) and their flags
// (g.open, holding the same rows), exactly as the whole picture has them,
// from several threads at once.
class GraveyardBands {
public:
    GraveyardBands(const GraveyardStyle& style, double s);
    ~GraveyardBands();
    GraveyardBands(const GraveyardBands&) = delete;
    GraveyardBands& operator=(const GraveyardBands&) = delete;
    void reach(int top, int bottom);
    void paint(Graveyard& g) const;

private:
    struct Plan;
    GraveyardStyle style_;
    std::unique_ptr<Plan> plan_;
};

}  // namespace paint
