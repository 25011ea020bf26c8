// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#include "app/ScaledSetSwapIn.h"

#include <stdexcept>

#include "ui/Image.h"

namespace app {

namespace {

// Every picture component that shows `picture` is drawn again.
void redrawShowing(const ui::Control& c, const ui::Bitmap* picture) {
    for (const auto& child : c.children()) {
        if (const auto* image = dynamic_cast<const ui::Image*>(child.get()); image && image->picture().get() == picture)
            image->invalidate();
        redrawShowing(*child, picture);
    }
}

}  // namespace

const ui::Picture& scenePicture(const scene::Pictures& p, assets::Pic id) {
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

ScaledSetSwapIn::ScaledSetSwapIn(ui::Application& app, ui::Form& form, const scene::Pictures& pictures,
                                 ScaledSetOptions options)
    : app_(app),
      form_(form),
      pictures_(pictures),
      rest_(form.addTimer("TimerPictures", RestMs, false)),
      painter_(std::move(options), [&app, this, alive = std::weak_ptr<int>(alive_)](ScaledPicture p) {
          // On a worker: handed to the loop, which offers it.
          app.post([this, alive, p = std::move(p)] {
              if (alive.lock()) arrived(p);
          });
      }) {
    rest_.onTimer = [this] {
        rest_.setEnabled(false);
        ask();
    };
}

ScaledSetSwapIn::~ScaledSetSwapIn() {
    // Nothing is posted after this; what was posted and is not yet run
    // finds the swap-in gone.
    painter_.stop();
    rest_.setEnabled(false);
    rest_.onTimer = nullptr;
}

void ScaledSetSwapIn::scaleMayHaveChanged(bool rest) {
    if (rest) {
        // Each size event starts the rest anew.
        rest_.setEnabled(false);
        rest_.setEnabled(true);
        return;
    }
    rest_.setEnabled(false);
    ask();
}

void ScaledSetSwapIn::ask() {
    const double s = app_.screenScale().s;
    if (s == asked_) return;
    asked_ = s;
    // The copies of another size are let go of; until its own arrive, each
    // picture is drawn resampled from its 1x one.
    form_.scaledPictures().keepOnly(s);
    painter_.want(s);
}

void ScaledSetSwapIn::arrived(const ScaledPicture& p) {
    if (p.scale != asked_ || p.scale != app_.screenScale().s) return;
    const ui::Picture& original = scenePicture(pictures_, p.id);
    if (!original) return;
    form_.scaledPictures().offer(*original, p.picture);
    ++offered_;
    redrawShowing(form_, original.get());
}

}  // namespace app
