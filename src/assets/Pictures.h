// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#pragma once
// The pictures of the scene, painted at build time and embedded into the
// program compressed; each is unpacked straight into the one copy the game
// uses.

#include <vector>

#include "ui/Bitmap.h"

namespace assets {

enum class Pic {
    Imageback, Img0, Imageback2, imggameback, Imagehighscore, Imagehstor,
    imghorror1, Imghorror2, imghorror3, imghorror4, imghorror5, Imagesplat,
    b0, b1, b2, b3, b4, b5, b6, b7, b8, b9, b10, b11,
    ImgS, ImgC, ImgB, Imgsmallblock, IMGHV, Icon, Imagenext
};

// One picture, unpacked.
ui::Bitmap loadPicture(Pic id);

// Every picture, in the order of Pic, unpacked by a few threads at once.
// Those in whenDrawn are only checked now and unpack when first drawn;
// those and the ones in droppable can drop their pixels and unpack again
// when next drawn (ui::Bitmap::ready, drop).
std::vector<ui::Bitmap> loadAllPictures(const std::vector<Pic>& whenDrawn = {},
                                        const std::vector<Pic>& droppable = {});

}  // namespace assets
