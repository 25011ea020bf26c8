// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#pragma once
// The window's side of the pictures painted at its scale: whenever the
// scene is shown at a new scale (at the start, after F11, a size change or
// a new picture setting) the set for that scale is asked for, once the
// size has rested a moment (a drag of the window's edge asks only when it
// stops), and each picture, as it arrives on the loop's thread, is offered
// to the form in place of its 1x picture resampled, and what shows it is
// drawn again.

#include <memory>

#include "app/ScaledSetPainter.h"
#include "scene/Scene.h"
#include "ui/Application.h"
#include "ui/Form.h"
#include "ui/Timer.h"

namespace app {

class ScaledSetSwapIn {
public:
    // How long the size must rest before its set is asked for.
    static constexpr int RestMs = 200;

    ScaledSetSwapIn(ui::Application& app, ui::Form& form, const scene::Pictures& pictures, ScaledSetOptions options);
    ~ScaledSetSwapIn();
    ScaledSetSwapIn(const ScaledSetSwapIn&) = delete;
    ScaledSetSwapIn& operator=(const ScaledSetSwapIn&) = delete;

    // The window may show the scene at another scale now: its set is asked
    // for once the size has rested RestMs, or at once.
    void scaleMayHaveChanged(bool rest);
    // The scale whose set was last asked for (1: none).
    double asked() const { return asked_; }
    // Pictures offered so far.
    int offered() const { return offered_; }
    // Ends the painting (before the window goes); see ScaledSetPainter::abandoned.
    void stop() { painter_.stop(); }
    bool abandoned() const { return painter_.abandoned(); }
    const ScaledSetPainter& painter() const { return painter_; }

private:
    void ask();
    void arrived(const ScaledPicture& p);

    // Gone with the swap-in: a picture posted to the loop and run after
    // that is dropped.
    std::shared_ptr<int> alive_ = std::make_shared<int>();
    ui::Application& app_;
    ui::Form& form_;
    const scene::Pictures& pictures_;
    ui::Timer& rest_;
    double asked_ = 1.0;
    int offered_ = 0;
    ScaledSetPainter painter_;
};

}  // namespace app
