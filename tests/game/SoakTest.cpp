// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include <cstdlib>

#include "Autoplay.h"
#include "GameFixture.h"

namespace {

// Thousands of games with random draws and random keys. Every board access
// of the game is checked, so a read outside the board fails the game at
// once; after every event the piece must agree with its sprites and score
// and level may only grow. Every game has to reach game over.
TEST(Soak, RandomGamesStayOnTheBoardAndEnd) {
    const char* env = std::getenv("ND_SOAK_GAMES");
    const int games = env ? std::atoi(env) : 2000;
    gametest::Autoplay play(20261221);
    long long ticks = 0;
    for (int game = 0; game < games; ++game) {
        SCOPED_TRACE(game);
        play.startGame();
        std::int64_t score = 0, level = 1;
        int events = 0;
        for (; !play.gameOver() && events < 200000; ++events) {
            ticks += play.step();
            for (int k = 1; k <= 5; ++k) {
                const game::PieceBlock& b = play.g().block(k);
                if (!b.Image->visible()) continue;
                ASSERT_TRUE(game::onBoard(b.Cell)) << "block " << k << " at " << b.Cell;
                ASSERT_EQ(b.Image->left(), game::leftOf(b.Cell)) << "block " << k;
                ASSERT_EQ(b.Image->top(), game::topOf(b.Cell)) << "block " << k;
            }
            const std::int64_t nowScore = game::score(play.s()), nowLevel = game::level(play.s());
            ASSERT_GE(nowScore, score);
            ASSERT_GE(nowLevel, level);
            score = nowScore;
            level = nowLevel;
        }
        ASSERT_TRUE(play.gameOver()) << "no game over after " << events << " events";
    }
    std::printf("%d games, %lld ticks\n", games, ticks);
}

}  // namespace
