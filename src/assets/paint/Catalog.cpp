// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#include "assets/paint/Catalog.h"

#include <algorithm>
#include <stdexcept>

#include "assets/PictureTable.h"
#include "assets/paint/Painters.h"
#include "ui/ScaledSize.h"

namespace paint {

ui::Bitmap paintPicture(assets::Pic id) {
    using assets::Pic;
    switch (id) {
        case Pic::Imageback: return paintBackdrop();
        case Pic::Img0: return paintTitle();
        case Pic::Imageback2: return paintFaceBackdrop();
        case Pic::imggameback: return paintBoardBackdrop();
        case Pic::Imagehighscore: return paintHighScoreArt();
        case Pic::Imagehstor: return paintScreamingGhost();
        case Pic::imghorror1: return paintScareFace(1);
        case Pic::Imghorror2: return paintScareFace(2);
        case Pic::imghorror3: return paintScareFace(3);
        case Pic::imghorror4: return paintClawingGhost(4);
        case Pic::imghorror5: return paintClawingGhost(5);
        case Pic::Imagesplat: return paintSplat();
        case Pic::b0: return paintBloodDrop();
        case Pic::b1: case Pic::b2: case Pic::b3: case Pic::b4: case Pic::b5: case Pic::b6:
        case Pic::b7: case Pic::b8: case Pic::b9: case Pic::b10: case Pic::b11:
            return paintShapeBlock(static_cast<int>(id) - static_cast<int>(Pic::b0));
        case Pic::ImgS: return paintStoneBlock();
        case Pic::ImgC: return paintCheckedBlock();
        case Pic::ImgB: return paintBall();
        case Pic::Imgsmallblock: return paintSmallBall();
        case Pic::IMGHV: return paintWandererBlock();
        case Pic::Icon: return paintIcon();
        case Pic::Imagenext: return paintNextPlaque();
    }
    throw std::invalid_argument("no painter for this picture");
}

ui::Bitmap paintPicture(assets::Pic id, double s) {
    const ui::Bitmap one = paintPicture(id);
    if (s == 1.0) return one;
    // Until every painter draws at a scale: the 1x picture, enlarged.
    const auto& info = assets::pictureInfo(id);
    ui::Bitmap out(ui::scaledLength(info.width, s), ui::scaledLength(info.height, s));
    for (int y = 0; y < out.height; ++y)
        for (int x = 0; x < out.width; ++x)
            out.at(x, y) = one.at(std::min(one.width - 1, static_cast<int>(x / s)),
                                  std::min(one.height - 1, static_cast<int>(y / s)));
    return out;
}

}  // namespace paint
