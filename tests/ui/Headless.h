// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#pragma once
// The headless front end on a manual clock, and the player's input: each
// key, text, click or move is delivered and the loop run until it is handled.

#include <string>

#include "ui/Application.h"
#include "ui/HeadlessFrontEnd.h"

namespace uitest {

struct Headless {
    ui::ManualClock clock;
    ui::HeadlessFrontEnd frontEnd;
    ui::Application app{frontEnd, clock};

    Headless(int screenW, int screenH) : frontEnd(clock, screenW, screenH) {}

    void advance(long long ms) { app.advance(clock, ms); }
    void key(int vk) {
        frontEnd.key(vk);
        advance(0);
    }
    void altKey(int vk) {
        frontEnd.key(vk, 0, true);
        advance(0);
    }
    void type(const std::string& utf8) {
        frontEnd.text(utf8);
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
    // A key that arrives `ms` from now: for closing a message box that a
    // handler is about to open.
    void keyLater(int vk, long long ms) { frontEnd.key(vk, ms); }
    ui::Rgb pixel(int x, int y) {
        app.paint();
        return app.framebuffer().pixel(x, y);
    }
};

}  // namespace uitest
