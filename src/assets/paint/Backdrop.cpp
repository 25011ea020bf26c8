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

namespace paint {

void paintBackdropRows(double s, RowSink& to) {
    GraveyardBands graveyard({.paintedSky = false, .scorePlaque = true, .boardTablet = true}, s);
    const int w = ui::scaledLength(kSceneWidth, s), h = ui::scaledLength(kSceneHeight, s);
    paintInBands(w, h, to, [&](int top, int rows, std::span<ui::Rgb> out) {
        Graveyard band{Image::band(kSceneWidth, kSceneHeight, s, top, rows),
                       Flags::band(kSceneWidth, kSceneHeight, s, top, rows)};
        graveyard.paint(band);
        finishKeyedOpenRows(band.img, band.open, assets::kBlack, out);
    });
}

ui::Bitmap paintBackdrop(double s) {
    BitmapRows rows;
    paintBackdropRows(s, rows);
    return rows.take();
}

}  // namespace paint
