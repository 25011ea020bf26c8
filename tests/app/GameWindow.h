#pragma once
// The real main window on the headless front end: a manual clock, scripted
// random draws and sound components that record every cue requested.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/Fonts.h"
#include "app/MainForm.h"
#include "app/ScenePictures.h"
#include "app/SilentAudio.h"
#include "ui/HeadlessFrontEnd.h"
#include "ui/Keys.h"

namespace apptest {

inline const scene::Pictures& pictures() {
    static const scene::Pictures p = app::scenePictures();
    return p;
}

struct GameWindow {
    ui::ManualClock clock;
    ui::HeadlessFrontEnd frontEnd;
    ui::Application app{frontEnd, clock};
    app::SilentAudio audio;
    scene::ScriptedRandom random;
    std::unique_ptr<app::TMainForm> main;

    explicit GameWindow(int w = 1920, int h = 1080, bool start = true) : frontEnd(clock, w, h) {
        app.setTitle("Nightdropper");
        app::registerFonts(app.text());
        main = std::make_unique<app::TMainForm>(app, audio, random, pictures());
        if (start) app.start(main->form());
    }

    scene::Scene& s() { return main->scene(); }
    game::GameState& g() { return main->state(); }
    ui::Form& form() { return main->form(); }

    void advance(long long ms) { app.advance(clock, ms); }
    void key(int vk) {
        frontEnd.key(vk);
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
    // The cues requested since the last call.
    std::vector<std::string> cues() { return std::exchange(audio.log, {}); }
    // Start a game with every rubble cell left empty (draw 9 for each).
    void startEmptyGame() {
        for (int i = 0; i < 88; ++i) random.push(8);
        key(ui::vk::F1);
    }
};

}  // namespace apptest
