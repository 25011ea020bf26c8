#pragma once
// The pictures of the scene, painted at build time and embedded into the program.

#include "ui/Bitmap.h"

namespace assets {

enum class Pic {
    Imageback, Img0, Imageback2, imggameback, Imagehighscore, Imagehstor,
    imghorror1, Imghorror2, imghorror3, imghorror4, imghorror5, Imagesplat,
    b0, b1, b2, b3, b4, b5, b6, b7, b8, b9, b10, b11,
    ImgS, ImgC, ImgB, Imgsmallblock, IMGHV, Icon
};

// A fresh copy of the embedded pixels of one picture.
ui::Bitmap loadPicture(Pic id);

}  // namespace assets
