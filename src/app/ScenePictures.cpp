// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#include "app/ScenePictures.h"

#include <memory>
#include <utility>
#include <vector>

#include "assets/Pictures.h"

namespace app {

scene::Pictures scenePictures() {
    using assets::Pic;
    // Unpacked straight into the copy the scene shares. The large pictures
    // that the title menu does not show unpack when first drawn; those and
    // the title menu's picture can be dropped while hidden.
    std::vector<ui::Bitmap> all = assets::loadAllPictures(
        {Pic::Imageback, Pic::Imageback2, Pic::imggameback, Pic::Imagehighscore, Pic::Imagehstor, Pic::imghorror1,
         Pic::Imghorror2, Pic::imghorror3, Pic::imghorror4, Pic::imghorror5},
        {Pic::Img0});
    const auto take = [&](Pic id) { return std::move(all[static_cast<std::size_t>(id)]); };
    const auto shared = [&](Pic id) { return std::make_shared<const ui::Bitmap>(take(id)); };
    scene::Pictures p;
    p.Imageback = shared(Pic::Imageback);
    p.Img0 = shared(Pic::Img0);
    p.Imageback2 = shared(Pic::Imageback2);
    p.imggameback = shared(Pic::imggameback);
    p.Imagehighscore = shared(Pic::Imagehighscore);
    p.Imagehstor = shared(Pic::Imagehstor);
    p.imghorror1 = shared(Pic::imghorror1);
    p.Imghorror2 = shared(Pic::Imghorror2);
    p.imghorror3 = shared(Pic::imghorror3);
    p.imghorror4 = shared(Pic::imghorror4);
    p.imghorror5 = shared(Pic::imghorror5);
    p.Imagesplat = shared(Pic::Imagesplat);
    const Pic blocks[] = {Pic::b0, Pic::b1, Pic::b2, Pic::b3, Pic::b4,  Pic::b5,
                          Pic::b6, Pic::b7, Pic::b8, Pic::b9, Pic::b10, Pic::b11};
    for (std::size_t i = 0; i < 12; ++i) p.b[i] = shared(blocks[i]);
    p.ImgS = shared(Pic::ImgS);
    p.ImgC = shared(Pic::ImgC);
    p.ImgB = shared(Pic::ImgB);
    p.Imgsmallblock = shared(Pic::Imgsmallblock);
    p.IMGHV = shared(Pic::IMGHV);
    p.Imagenext = shared(Pic::Imagenext);
    p.icon = take(Pic::Icon);
    return p;
}

}  // namespace app
