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
};

Figures run(gametest::Autoplay& play, int games) {
    Figures f;
    f.ticks.reserve(static_cast<std::size_t>(games) * 600);
    for (int i = 0; i < games; ++i) {
        play.startGame();
        const auto start = Clock::now();
        while (!play.gameOver()) {
            play.step([&](const std::function<void()>& tick) {
                const auto t0 = Clock::now();
                tick();
                f.ticks.push_back(micros(Clock::now() - t0));
            });
            ++f.events;
        }
        f.games.push_back(micros(Clock::now() - start));
    }
    // The wandering pass alone: one draw for each of 615 cells.
    game::GameContext c{play.g(), play.s(), play.audio, play.random, {}};
    const int passes = 20000;
    const auto w0 = Clock::now();
    for (int i = 0; i < passes; ++i) game::wanderBlocks(c);
    f.wander = micros(Clock::now() - w0) / passes;
    return f;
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
    std::printf("  whole game, mean      %.3f ms\n", gameSum / static_cast<double>(f.games.size()) / 1000);
    std::printf("  whole game, max       %.3f ms\n", *std::max_element(f.games.begin(), f.games.end()) / 1000);
}

}  // namespace

int main(int argc, char** argv) {
    const int games = argc > 1 ? std::atoi(argv[1]) : 500;
    gametest::Autoplay play(12345);
    print("headless games with random keys and the game's generator", run(play, games));
    std::printf("  targets: tick well under 10 us on average, whole game under 5 ms\n");
    return 0;
}
