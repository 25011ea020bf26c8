// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#pragma once
// The look of the game's own screens (options, help): a near-black stone
// panel framed in dried blood, the title in the menu's script, bone-white
// words and the menu's red for what the player can change.

#include <algorithm>
#include <string>

#include "scene/Fonts.h"
#include "ui/Bitmap.h"
#include "ui/Control.h"
#include "ui/Font.h"
#include "ui/Label.h"
#include "ui/Panel.h"

namespace app::look {

inline constexpr ui::Rgb Frame = ui::rgb(110, 10, 14);
inline constexpr ui::Rgb Stone = ui::rgb(14, 10, 12);
inline constexpr ui::Rgb FocusBar = ui::rgb(92, 14, 18);
inline constexpr ui::Rgb Bone = ui::rgb(230, 220, 198);
inline constexpr ui::Rgb Blood = ui::rgb(224, 28, 34);
inline constexpr ui::Rgb Dim = ui::rgb(150, 140, 128);
inline constexpr int FrameWidth = 4;
// Every screen of ours has the same size, inside the smallest window's
// 1280 x 768.
inline constexpr int ScreenW = 1000;
inline constexpr int ScreenH = 680;

inline ui::Font words(int size = 14, ui::Rgb color = Bone) { return ui::Font{scene::face::Comic, (size * 96 + 36) / 72, color, true, false}; }
inline ui::Font title() { return ui::Font{scene::face::Brush, 53, Blood, false, false}; }

// A framed panel of the screen's size on the form, hidden; its inner
// stone panel is where the screen's rows go.
inline ui::Panel& framedPanel(ui::Control& parent, const std::string& name, int w = ScreenW, int h = ScreenH) {
    ui::Panel& frame = parent.add<ui::Panel>(name);
    frame.setColor(Frame);
    frame.setBounds(0, 0, w, h);
    frame.hide();
    ui::Panel& inner = frame.add<ui::Panel>(name + "Stone");
    inner.setColor(Stone);
    inner.setBounds(FrameWidth, FrameWidth, w - 2 * FrameWidth, h - 2 * FrameWidth);
    return inner;
}

// The screen's panel in the middle of the window.
inline void centre(ui::Control& panel, const ui::Control& window) {
    panel.setPosition(std::max(0, window.width() / 2 - panel.width() / 2),
                      std::max(0, window.height() / 2 - panel.height() / 2));
}

inline ui::Label& text(ui::Control& parent, const std::string& name, int x, int y, int w, int h, const ui::Font& font,
                       const std::string& caption, ui::TextAlign align = ui::TextAlign::Left) {
    ui::Label& l = parent.add<ui::Label>(name);
    l.setFont(font);
    l.setTransparent(true);
    l.setAlignment(align);
    l.setBounds(x, y, w, h);
    l.setCaption(caption);
    return l;
}

}  // namespace app::look
