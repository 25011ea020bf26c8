// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

// Imageback: the graveyard around the board. Drawn transparent with black as
// its key, so its true-black pixels (the frame, the night sky, the gaps
// between the stones) are where the lightning and the scare faces beneath
// show through.

#include <utility>

#include "assets/PictureTable.h"
#include "assets/paint/Finish.h"
#include "assets/paint/Graveyard.h"
#include "assets/paint/Painters.h"

namespace paint {

ui::Bitmap paintBackdrop(double s) {
    Graveyard g = paintGraveyard({.paintedSky = false, .scorePlaque = true, .boardTablet = true}, s);
    return finishKeyedOpen(std::move(g.img), std::move(g.open), assets::kBlack);
}

}  // namespace paint
