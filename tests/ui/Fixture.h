// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#pragma once
// A window on the headless front end with a manual clock.

#include <gtest/gtest.h>

#include <memory>

#include "Headless.h"
#include "ui/Form.h"

namespace uitest {

struct Window : Headless {
    ui::Form form{"Form", clock, app.text()};

    Window() : Headless(200, 100) { form.storedBounds = {0, 0, 200, 100}; }
    void start() { app.start(form); }
};

inline ui::Picture solid(int w, int h, ui::Rgb c) { return std::make_shared<const ui::Bitmap>(w, h, c); }

}  // namespace uitest
