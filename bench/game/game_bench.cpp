// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

// Plays whole games headless on the real window with random draws and
// random game keys, and prints what a tick and a game cost.
//
//   game_bench [games]

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "Autoplay.h"
#include "game/Wandering.h"

namespace {

using Clock = std::chrono::steady_clock;

double micros(Clock::duration d) { return std::chrono::duration<double, std::micro>(d).count(); }

double percentile(std::vector<double>& v, double p) {
    if (v.empty()) return 0;
    const auto i = static_cast<std::size_t>(p * static_cast<double>(v.size() - 1));
    std::nth_element(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(i), v.end());
    return v[i];
}

struct Figures {
    std::vector<double> ticks, games;
    long long events = 0;
    double wander = 0;
    double repainted = 0;  // pixels of the window reported changed by the ticks
};

double area(std::vector<ui::Rect> rects) {
    double a = 0;
    for (const ui::Rect& r : rects) a += static_cast<double>(r.w) * static_cast<double>(r.h);
    return a;
}

void playGame(gametest::Autoplay& play, Figures& f) {
    play.startGame();
    const auto start = Clock::now();
    while (!play.gameOver()) {
        (void)play.main->form().dirty().take();  // what the keys changed
        if (play.step([&](const std::function<void()>& tick) {
                const auto t0 = Clock::now();
                tick();
                f.ticks.push_back(micros(Clock::now() - t0));
            }))
            f.repainted += area(play.main->form().dirty().take());
        ++f.events;
    }
    f.games.push_back(micros(Clock::now() - start));
}

// The wandering pass alone: one draw for each of 615 cells.
void timeWandering(gametest::Autoplay& play, Figures& f) {
    game::GameContext c{play.g(), play.s(), play.audio, play.random, {}};
    const int passes = 20000;
    const auto w0 = Clock::now();
    for (int i = 0; i < passes; ++i) game::wanderBlocks(c);
    f.wander = micros(Clock::now() - w0) / passes;
}

double meanTick(const Figures& f) {
    double sum = 0;
    for (double t : f.ticks) sum += t;
    return sum / static_cast<double>(f.ticks.size());
}

void print(const char* title, Figures f) {
    double tickSum = 0, gameSum = 0;
    for (double t : f.ticks) tickSum += t;
    for (double t : f.games) gameSum += t;
    std::printf("%s\n", title);
    std::printf("  games                 %zu (%zu ticks, %lld events)\n", f.games.size(), f.ticks.size(), f.events);
    std::printf("  tick, mean            %.2f us\n", tickSum / static_cast<double>(f.ticks.size()));
    std::printf("  tick, median          %.2f us\n", percentile(f.ticks, 0.5));
    std::printf("  tick, 99th percentile %.2f us\n", percentile(f.ticks, 0.99));
    std::printf("  wandering pass        %.2f us\n", f.wander);
    std::printf("  repainted per tick    %.0f px\n", f.repainted / static_cast<double>(f.ticks.size()));
    std::printf("  whole game, mean      %.3f ms\n", gameSum / static_cast<double>(f.games.size()) / 1000);
    std::printf("  whole game, max       %.3f ms\n", *std::max_element(f.games.begin(), f.games.end()) / 1000);
}

}  // namespace

int main(int argc, char** argv) {
    const int games = argc > 1 ? std::atoi(argv[1]) : 500;
    // Without the aids; with the next piece's plaque and the landing shadow
    // kept up to date after every tick and key; and with the ghost alone,
    // for what it repaints. A game of each in turn, so that the machine's
    // load falls on all three alike.
    gametest::Autoplay play(12345), aided(12345), ghosted(12345);
    aided.g().Aids.preview = true;
    aided.g().Aids.ghost = true;
    ghosted.g().Aids.ghost = true;
    Figures plain, withAids, withGhost;
    for (int i = 0; i < games; ++i) {
        playGame(play, plain);
        playGame(aided, withAids);
        playGame(ghosted, withGhost);
    }
    timeWandering(play, plain);
    timeWandering(aided, withAids);
    const double plainMedian = percentile(plain.ticks, 0.5), aidsMedian = percentile(withAids.ticks, 0.5);
    print("headless games with random keys and the game's generator", plain);
    std::printf("  targets: tick well under 10 us on average, whole game under 5 ms\n");
    print("the same with the preview and the ghost on", withAids);
    std::printf("  tick with the aids / without: mean %.3f, median %.3f (target: at most 1.10)\n",
                meanTick(withAids) / meanTick(plain), aidsMedian / plainMedian);
    std::printf("the ghost alone: repainted per tick %.0f px (without: %.0f px)\n",
                withGhost.repainted / static_cast<double>(withGhost.ticks.size()),
                plain.repainted / static_cast<double>(plain.ticks.size()));
    return 0;
}
