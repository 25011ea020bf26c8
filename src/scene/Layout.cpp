// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#include "scene/Layout.h"

namespace scene {

void layOut(Scene& s, int W, int H) {
    const auto centre = [&](ui::Control& c) {
        c.setPosition(half(W) - half(c.width()), half(H) - half(c.height()));
    };
    centre(*s.PanelIntro);
    centre(*s.Imageback);
    centre(*s.PanelSpel);
    centre(*s.HighPanel);
    const int bl = s.Imageback->left();
    const int bt = s.Imageback->top();
    s.Labelpause->setPosition(half(W) - half(s.Labelpause->width()), bt + 75);
    s.Point->setPosition(bl + 145, bt + 240);
    s.LevelText->setPosition(bl + 154, bt + 190);
    // The next piece's plaque stands right of the board as the level and
    // score stone stands left of it, a little lower, clear of the moon.
    s.PanelNext->setPosition(bl + s.Imageback->width() - 196 - half(s.PanelNext->width()), bt + 160);
    s.PanelFakta->hide();
    const int iw = s.Img0->width();
    const int ih = s.Img0->height();
    s.ImageStart->setPosition(half(iw) - half(s.ImageStart->width()), half(ih) - 250);
    s.ImageHigh->setPosition(half(iw) - half(s.ImageHigh->width()), half(ih) - 160);
    s.ImageQuit->setPosition(half(iw) - half(s.ImageQuit->width()) - 50, half(ih) - 50);
}

}  // namespace scene
