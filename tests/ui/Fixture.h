#pragma once
// A window on the headless front end with a manual clock.

#include <gtest/gtest.h>

#include <memory>

#include "ui/Application.h"
#include "ui/Form.h"
#include "ui/HeadlessFrontEnd.h"

namespace uitest {

struct Window {
    ui::ManualClock clock;
    ui::HeadlessFrontEnd frontEnd{clock, 200, 100};
    ui::Application app{frontEnd, clock};
    ui::Form form{"Form", clock, app.text()};

    Window() { form.storedBounds = {0, 0, 200, 100}; }
    void start() { app.start(form); }
    void advance(long long ms) { app.advance(clock, ms); }
    void key(int vk) {
        frontEnd.key(vk);
        advance(0);
    }
    void click(int x, int y) {
        frontEnd.click(x, y);
        advance(0);
    }
    void move(int x, int y) {
        frontEnd.move(x, y);
        advance(0);
    }
    ui::Rgb pixel(int x, int y) {
        app.paint();
        return app.framebuffer().pixel(x, y);
    }
};

inline ui::Picture solid(int w, int h, ui::Rgb c) { return std::make_shared<const ui::Bitmap>(w, h, c); }

}  // namespace uitest
