// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#pragma once
// Whole games played on the real window with the game's own generator and
// random game keys, for the soak test and the benchmark. Ticks and keys call
// the handlers directly, so a failure (such as a board read outside 1 ..
// 616) reaches the caller instead of an error box.

#include <cstdint>
#include <functional>
#include <memory>
#include <random>

#include "app/Fonts.h"
#include "app/MainForm.h"
#include "app/ScenePictures.h"
#include "app/SilentAudio.h"
#include "game/Score.h"
#include "scene/ScreenStates.h"
#include "ui/HeadlessFrontEnd.h"
#include "ui/Keys.h"

namespace gametest {

struct Autoplay {
    ui::ManualClock clock;
    ui::HeadlessFrontEnd frontEnd{clock, 1920, 1080};
    ui::Application app{frontEnd, clock};
    app::SilentAudio audio;
    std::unique_ptr<scene::Random> draws;
    scene::Random& random;
    scene::Pictures pictures = app::scenePictures();
    std::unique_ptr<app::TMainForm> main;
    std::mt19937 keys;

    // With the game's own generator unless another is given.
    explicit Autoplay(std::uint32_t seed, std::unique_ptr<scene::Random> generator = nullptr)
        : draws(generator ? std::move(generator) : std::make_unique<scene::RuntimeRandom>()),
          random(*draws),
          keys(seed) {
        app.setTitle("Nightdropper");
        app::registerFonts(app.text());
        main = std::make_unique<app::TMainForm>(app, audio, random, pictures);
        app.start(main->form());
        random.seed(seed);  // after FormCreate, which seeds from the clock
        // Games follow each other at once: the table comes at game over,
        // without the beat that holds the final board.
        g().Aids.gameOverBeat = false;
    }

    scene::Scene& s() { return main->scene(); }
    game::GameState& g() { return main->state(); }

    // As the Start button does, whatever the high-score panel left behind.
    void startGame() {
        s().HighPanel->hide();
        s().PanelIntro->hide();
        s().TimerCool->setEnabled(false);
        s().TimerStartMusic->setEnabled(false);
        main->NewGame();
        s().TimerSpel->setInterval(g().FallInterval);
        s().TimerSpel->setEnabled(true);
    }
    bool gameOver() { return !s().TimerSpel->enabled() && scene::noGameRunning(s()); }

    // One event: mostly ticks, sometimes a game key. Returns true for a tick.
    // `onTick` wraps the tick (the benchmark times it).
    bool step(const std::function<void(const std::function<void()>&)>& onTick = {}) {
        const unsigned r = keys() % 16;
        static constexpr int gameKeys[] = {ui::vk::Left, ui::vk::Right, ui::vk::Up, ui::vk::Down};
        if (r < 10 && s().TimerSpel->enabled()) {
            auto tick = [this] { main->TimerSpelTimer(); };
            if (onTick)
                onTick(tick);
            else
                tick();
            audio.log.clear();
            return true;
        }
        main->FormKeyDown(r == 15 && keys() % 8 == 0 ? ui::vk::P : gameKeys[r % 4]);
        audio.log.clear();
        return false;
    }
};

}  // namespace gametest
