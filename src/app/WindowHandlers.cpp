// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

// The window on the player's desktop: fullscreen or a window (F11,
// Alt+Enter), kept in the settings; the pause when the player looks away;
// the mouse pointer out of the way during play.

#include "app/AwayPause.h"
#include "app/MainForm.h"
#include "scene/ScreenStates.h"
#include "score/ScareEffects.h"
#include "ui/Keys.h"
#include "ui/WindowLimits.h"

#include <algorithm>

namespace app {

namespace {
constexpr const char* kModeKey = "window";
constexpr const char* kWidthKey = "window_width";
constexpr const char* kHeightKey = "window_height";
constexpr const char* kFullscreen = "fullscreen";
constexpr const char* kWindowed = "windowed";
constexpr int kLargestWindow = 16384;
constexpr const char* kPictureKey = "picture";
}  // namespace

ui::ScaleRule TMainForm::sceneScaleRule() const {
    // The edge ghosts of the scares show only on a form larger than their
    // thresholds: the margins rule keeps it so wherever the screen allows.
    const auto word = settings_.get(kPictureKey);
    const auto named = word ? ui::pictureScaleNamed(*word) : std::nullopt;
    return {named.value_or(ui::PictureScale::Margins), s_.Imageback->width(), s_.Imageback->height(),
            score::WideWindow + 1, score::TallWindow + 1};
}

void TMainForm::setPictureScale(ui::PictureScale p) {
    app_.setPictureScale(p);
    form_.scaleRule.picture = p;
    if (swapIn_) swapIn_->scaleMayHaveChanged(false);
    const std::string_view word = ui::pictureScaleName(p);
    if (settings_.get(kPictureKey) == word) return;
    settings_.set(kPictureKey, word);
    settings_.save();
}

bool TMainForm::FormShortcut(int key, bool alt) {
    if (key != ui::vk::F11 && !(alt && key == ui::vk::Return)) return false;
    playerResizing_ = true;
    ToggleWindowMode();
    playerResizing_ = false;
    return true;
}

void TMainForm::ToggleWindowMode() {
    if (app_.windowPlacement().fullscreen)
        showWindowed();
    else
        form_.maximize();
    keepWindowPlacement();
}

void TMainForm::placeWindow() {
    windowPlaced_ = true;
    if (settings_.get(kModeKey) == kWindowed)
        showWindowed();
    else
        form_.maximize();
}

void TMainForm::prepareFirstFrame() {
    // A window on the desktop takes its size only once it is placed.
    if (settings_.get(kModeKey) == kWindowed) return;
    const std::optional<ui::Rect> screen = app_.screenBounds();
    if (!screen) return;
    // The window is made over the screen it will cover: it is first shown
    // as it stays, not at the form's stored size to be moved and resized
    // once it is on the screen.
    form_.storedBounds = *screen;
    s_.Img0->prepareScaled(ui::ScreenScale::fit(screen->w, screen->h, form_.scaleRule).s);
}

void TMainForm::showWindowed() {
    // This run's last window, else the one kept from an earlier run, else
    // the front end's first choice (the scene at the screen's scale).
    const ui::WindowPlacement p = app_.windowPlacement();
    int w = p.windowW, h = p.windowH;
    if (w <= 0 || h <= 0) {
        w = settings_.getInt(kWidthKey, 0, 1, kLargestWindow);
        h = settings_.getInt(kHeightKey, 0, 1, kLargestWindow);
    }
    // A size below the smallest window (a strip left by a drag, a 1 x 1
    // typed by hand) is raised to it; one larger than the desktop is
    // fitted by the front end.
    if (w > 0 && h > 0) {
        w = std::max(w, ui::MinimumWindow.w);
        h = std::max(h, ui::MinimumWindow.h);
    }
    app_.showWindowed(w, h);
}

void TMainForm::keepWindowPlacement() {
    if (!windowPlaced_) return;
    const ui::WindowPlacement p = app_.windowPlacement();
    const char* mode = p.fullscreen ? kFullscreen : kWindowed;
    const bool sized = p.windowW > 0 && p.windowH > 0;
    // Nothing is written when the file already says so (no word is
    // fullscreen, the first start's mode).
    if (settings_.get(kModeKey).value_or(kFullscreen) == mode &&
        (!sized || (settings_.getInt(kWidthKey, 0, 1, kLargestWindow) == p.windowW &&
                    settings_.getInt(kHeightKey, 0, 1, kLargestWindow) == p.windowH)))
        return;
    settings_.set(kModeKey, mode);
    if (sized) {
        settings_.setInt(kWidthKey, p.windowW);
        settings_.setInt(kHeightKey, p.windowH);
    }
    settings_.save();
}

void TMainForm::FormDeactivate() {
    game::GameContext context = gameContext();
    pauseWhileAway(context);
    updatePlayClock();
}

bool TMainForm::PointerMayHide() const {
    return scene::inPlay(s_);
}

}  // namespace app
