// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

// Imagenext: the small slate plaque right of the board that shows the next
// piece, a smaller sister of the level and score stone on the left. Drawn
// transparent with black as its key, over the wall.

#include <algorithm>

#include "assets/PictureTable.h"
#include "assets/paint/Finish.h"
#include "assets/paint/Lettering.h"
#include "assets/paint/Lit.h"
#include "assets/paint/Painters.h"
#include "assets/paint/Shapes.h"
#include "assets/paint/Tablet.h"

namespace paint {

ui::Bitmap paintNextPlaque(double s) {
    const auto& info = assets::pictureInfo(assets::Pic::Imagenext);
    const float cx = static_cast<float>(info.width) / 2.0f;
    Image img = Image::scaled(info.width, info.height, s);
    Mask solid = Mask::like(img);
    // A rounded slab with an arched top, as the score stone has.
    auto sdf = [cx](Vec2 p) {
        return std::min(sdRoundBox(p, {cx, 112}, {cx - 4, 82}, 4), sdEllipse(p, {cx, 46}, {cx - 4, 28}));
    };
    litShape(img, wholeOf(info.width, info.height), sdf, slateOf(img, 311, 0.8f), Lighting{}, &solid);
    const Mask word = trimmedLettering(Face::Engraved, 26, "Next", s);
    engrave(img, word, static_cast<int>(cx) - word.sceneWidth() / 2, 30, 0.8f, grey(0.16f));
    return finishKeyed(std::move(img), solid, assets::kBlack);
}

}  // namespace paint
