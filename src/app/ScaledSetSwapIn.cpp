// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#include "app/ScaledSetSwapIn.h"

#include "app/ScenePictures.h"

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
    ui::ScaledPictures& store = form_.scaledPictures();
    store.offer(*original, p.picture);
    ++offered_;
    // The painted copy is drawn from now on: the 1x picture's pixels go
    // when they can come back (unpacked again, should anything draw it at
    // another size), its key colour kept first.
    if (original->source && !original->pixels.empty()) {
        store.keyColor(*original);
        original->drop();
    }
    redrawShowing(form_, original.get());
}

}  // namespace app
