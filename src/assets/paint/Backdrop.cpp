// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

// Imageback: the graveyard around the board. Drawn transparent with black as
// its key, so its true-black pixels (the frame, the night sky, the gaps
// between the stones) are where the lightning and the scare faces beneath
// show through. Painted a band of rows at a time: the largest picture of the
// set need never be held whole.

#include "assets/PictureTable.h"
#include "assets/paint/Finish.h"
#include "assets/paint/Graveyard.h"
#include "assets/paint/InBands.h"
#include "assets/paint/Painters.h"
#include "assets/paint/Rows.h"

namespace paint {

void paintBackdropRows(double s, RowSink& to) {
    GraveyardBands graveyard({.paintedSky = false, .scorePlaque = true, .boardTablet = true}, s);
    const int w = ui::scaledLength(kSceneWidth, s), h = ui::scaledLength(kSceneHeight, s);
    paintInBands(w, h, to, [&](int top, int rows, std::span<ui::Rgb> out) {
        graveyard.reach(top, top + rows);
        eachThinPart(top, rows, [&](int first, int count) {
            Graveyard part{Image::band(kSceneWidth, kSceneHeight, s, first, count),
                           Flags::band(kSceneWidth, kSceneHeight, s, first, count)};
            graveyard.paint(part);
            finishKeyedOpenRows(part.img, part.open, assets::kBlack,
                                out.subspan(static_cast<std::size_t>(first - top) * static_cast<std::size_t>(w),
                                            static_cast<std::size_t>(count) * static_cast<std::size_t>(w)));
        });
    });
}


}  // namespace paint
