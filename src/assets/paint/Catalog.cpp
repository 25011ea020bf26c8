// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#include "assets/paint/Catalog.h"

#include <stdexcept>

#include "assets/PictureTable.h"
#include "assets/paint/Painters.h"

namespace paint {
namespace {

// The pictures painted a band at a time, into the sink; false for one
// painted whole.
bool paintBanded(assets::Pic id, double s, RowSink& to) {
    using assets::Pic;
    // The painter runs to its end before true is returned, and the default touches nothing, so
    // false also means that the sink has had no rows from here and the caller may still send the
    // whole picture to it.
    switch (id) {
        case Pic::Imageback: paintBackdropRows(s, to); return true;
        case Pic::Img0: paintTitleRows(s, to); return true;
        case Pic::imggameback: paintBoardBackdropRows(s, to); return true;
        case Pic::Imagehighscore: paintHighScoreArtRows(s, to); return true;
        case Pic::imghorror1: paintScareFaceRows(1, s, to); return true;
        case Pic::Imghorror2: paintScareFaceRows(2, s, to); return true;
        case Pic::imghorror3: paintScareFaceRows(3, s, to); return true;
        case Pic::Imagehstor: paintScreamingGhostRows(s, to); return true;
        case Pic::Imageback2: paintFaceBackdropRows(s, to); return true;
        case Pic::imghorror4: paintClawingGhostRows(4, s, to); return true;
        case Pic::imghorror5: paintClawingGhostRows(5, s, to); return true;
        default: return false;
    }
}

ui::Bitmap paintWhole(assets::Pic id, double s) {
    using assets::Pic;
    // With no default, an id without a case drops out of the switch to the throw below, as the
    // banded ones do by their break.
    switch (id) {
        case Pic::Imageback: case Pic::Img0: case Pic::Imageback2: case Pic::Imagehstor: case Pic::imggameback:
        case Pic::imghorror1: case Pic::Imghorror2: case Pic::imghorror3: case Pic::imghorror4: case Pic::imghorror5:
        case Pic::Imagehighscore: break;  // painted in bands
        case Pic::Imagesplat: return paintSplat(s);
        case Pic::b0: return paintBloodDrop(s);
        case Pic::b1: case Pic::b2: case Pic::b3: case Pic::b4: case Pic::b5: case Pic::b6:
        case Pic::b7: case Pic::b8: case Pic::b9: case Pic::b10: case Pic::b11:
            // The shape's number is the id's distance from b0, so b3 gives 3 as long as b0 to b11
            // stand in unbroken order in Pic.
            return paintShapeBlock(static_cast<int>(id) - static_cast<int>(Pic::b0), s);
        case Pic::ImgS: return paintStoneBlock(s);
        case Pic::ImgC: return paintCheckedBlock(s);
        case Pic::ImgB: return paintBall(s);
        case Pic::Imgsmallblock: return paintSmallBall(s);
        case Pic::IMGHV: return paintWandererBlock(s);
        case Pic::Icon: return paintIcon(s);
        case Pic::Imagenext: return paintNextPlaque(s);
    }
    throw std::invalid_argument("no painter for this picture");
}

}  // namespace

ui::Bitmap paintPicture(assets::Pic id) { return paintPicture(id, 1.0); }

ui::Bitmap paintPicture(assets::Pic id, double s) {
    BitmapRows rows;
    // Bands must be tried first, since paintWhole throws for the ids painted that way. On false,
    // rows is still empty and is dropped.
    if (paintBanded(id, s, rows)) return rows.take();
    return paintWhole(id, s);
}

void paintPicture(assets::Pic id, double s, RowSink& to) {
    // A picture without a banded painter is held whole before its rows go out, and if paintWhole
    // throws, the sink has been sent nothing.
    if (!paintBanded(id, s, to)) sendRows(paintWhole(id, s), to);
}

}  // namespace paint
