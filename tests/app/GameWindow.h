// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#pragma once
// The real main window on the headless front end: a manual clock, scripted
// random draws and sound components that record every cue requested.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/Fonts.h"
#include "app/MainForm.h"
#include "app/ScenePictures.h"
#include "app/SilentAudio.h"
#include "game/BoardAccess.h"
#include "../ui/Headless.h"
#include "ui/Keys.h"

namespace apptest {

// Settings with the scene at its own size (picture=actual): the checks of
// stored positions and pixels see the scene unscaled on every screen up to
// 2560 x 1536, as they always have.
inline app::Settings actualPicture() {
    app::Settings s;
    s.set("picture", "actual");
    return s;
}

// The settings of a file, the scene shown at its own size unless the file
// says otherwise.
inline app::Settings actualPictureFrom(const std::filesystem::path& file) {
    app::Settings s = app::Settings::load(file);
    if (!s.get("picture")) s.set("picture", "actual");
    return s;
}

inline const scene::Pictures& pictures() {
    static const scene::Pictures p = app::scenePictures();
    return p;
}

struct GameWindow : uitest::Headless {
    app::SilentAudio audio;
    scene::ScriptedRandom random;
    std::unique_ptr<app::TMainForm> main;

    explicit GameWindow(int w = 1920, int h = 1080, bool start = true, app::Settings settings = actualPicture()) : Headless(w, h) {
        app.setTitle("Nightdropper");
        app::registerFonts(app.text());
        main = std::make_unique<app::TMainForm>(app, audio, random, pictures(), std::move(settings));
        if (start) app.start(main->form());
    }

    scene::Scene& s() { return main->scene(); }
    game::GameState& g() { return main->state(); }
    ui::Form& form() { return main->form(); }
    // Cell n holds a block; a cell off the board is a failure.
    bool occupied(int n) { return game::isOccupied(g(), n); }

    // The cues requested since the last call.
    std::vector<std::string> cues() { return std::exchange(audio.log, {}); }
    // Start a game with every rubble cell (four rows) left empty (draw 9 for each).
    void startEmptyGame() {
        for (int i = 0; i < 4 * game::Columns; ++i) random.push(8);
        key(ui::vk::F1);
    }
};

}  // namespace apptest
