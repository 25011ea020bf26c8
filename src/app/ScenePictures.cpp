// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#include "app/ScenePictures.h"

#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

#include "assets/PictureTable.h"

namespace app {

// Ties each picture id to its slot in the scene's pictures and fills those slots from the embedded
// picture table. The switch is the one place that knows which member belongs to which id:
// scenePictures writes through the reference it returns, and the const overload reads through the
// same switch. An id in the table therefore needs a case here, or filling the slots ends in the
// exception below the switch.
ui::Picture& scenePicture(scene::Pictures& p, assets::Pic id) {
    using assets::Pic;
    switch (id) {
    case Pic::Imageback: return p.Imageback;
    case Pic::Img0: return p.Img0;
    case Pic::Imageback2: return p.Imageback2;
    case Pic::imggameback: return p.imggameback;
    case Pic::Imagehighscore: return p.Imagehighscore;
    case Pic::Imagehstor: return p.Imagehstor;
    case Pic::imghorror1: return p.imghorror1;
    case Pic::Imghorror2: return p.Imghorror2;
    case Pic::imghorror3: return p.imghorror3;
    case Pic::imghorror4: return p.imghorror4;
    case Pic::imghorror5: return p.imghorror5;
    case Pic::Imagesplat: return p.Imagesplat;
    case Pic::b0: case Pic::b1: case Pic::b2: case Pic::b3: case Pic::b4: case Pic::b5:
    case Pic::b6: case Pic::b7: case Pic::b8: case Pic::b9: case Pic::b10: case Pic::b11:
        // The index is the distance from b0, so b7 gives p.b[7]; this holds only while b0 to b11
        // stay consecutive in the enum.
        return p.b[static_cast<std::size_t>(id) - static_cast<std::size_t>(Pic::b0)];
    case Pic::ImgS: return p.ImgS;
    case Pic::ImgC: return p.ImgC;
    case Pic::ImgB: return p.ImgB;
    case Pic::Imgsmallblock: return p.Imgsmallblock;
    case Pic::IMGHV: return p.IMGHV;
    case Pic::Imagenext: return p.Imagenext;
    case Pic::Icon: break;
    }
    throw std::logic_error("the window's icon is not drawn scaled");
}

const ui::Picture& scenePicture(const scene::Pictures& p, assets::Pic id) {
    // The switch only picks a member and changes nothing, so the cast writes to no picture, and
    // the caller gets a const reference again.
    return scenePicture(const_cast<scene::Pictures&>(p), id);
}

scene::Pictures scenePictures() {
    using assets::Pic;
    // Unpacked straight into the copy the scene shares. The large pictures
    // that the title menu does not show unpack when first drawn; those and
    // the title menu's picture can be dropped while hidden.
    std::vector<ui::Bitmap> all = assets::loadAllPictures(
        {Pic::Imageback, Pic::Imageback2, Pic::imggameback, Pic::Imagehighscore, Pic::Imagehstor, Pic::imghorror1,
         Pic::Imghorror2, Pic::imghorror3, Pic::imghorror4, Pic::imghorror5},
        {Pic::Img0});
    // Moves the bitmap out of the list, so each id may be taken only once; the list is indexed by
    // the id's numeric value.
    const auto take = [&](Pic id) { return std::move(all[static_cast<std::size_t>(id)]); };
    const auto shared = [&](Pic id) { return std::make_shared<const ui::Bitmap>(take(id)); };
    scene::Pictures p;
    // The icon is skipped because scenePicture throws for it; it is moved into its own member
    // afterwards.
    for (const assets::PictureInfo& info : assets::kPictures)
        if (info.id != Pic::Icon) scenePicture(p, info.id) = shared(info.id);
    p.icon = take(Pic::Icon);
    return p;
}

}  // namespace app
