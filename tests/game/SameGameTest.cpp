// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

// With every play aid off and the game-over beat off, whole games run
// exactly as they did before the aids existed: the same cues, the same
// number of random draws after every event, the same timer, the same board,
// piece, score and panels. Each game is folded into one fingerprint; the
// expected figure was taken from the game as it was before the aids.

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>

#include "Autoplay.h"

namespace {

struct Fingerprint {
    std::uint64_t h = 1469598103934665603ull;
    void add(std::uint64_t v) {
        for (int i = 0; i < 8; ++i) {
            h ^= (v >> (8 * i)) & 0xff;
            h *= 1099511628211ull;
        }
    }
    void add(const std::string& s) {
        for (unsigned char c : s) add(c);
        add(0xffu);
    }
};

// Which of the scene's block pictures a sprite shows: b0 .. b11, then the
// kinds' pictures.
int pictureIndex(scene::Scene& s, const ui::Image& i) {
    for (std::size_t k = 0; k < s.b.size(); ++k)
        if (i.picture() == s.b[k]->picture()) return static_cast<int>(k);
    const ui::Image* kinds[] = {s.ImgS, s.ImgC, s.ImgB, s.IMGHV};
    for (int k = 0; k < 4; ++k)
        if (i.picture() == kinds[k]->picture()) return 20 + k;
    return -1;
}

void addScreen(Fingerprint& f, gametest::Autoplay& play) {
    scene::Scene& s = play.s();
    for (int n = 1; n <= game::Cells; ++n) {
        const ui::Image& i = *s.Image[static_cast<std::size_t>(n)];
        f.add(i.visible() ? static_cast<std::uint64_t>(pictureIndex(s, i) + 1) * 8 +
                                static_cast<std::uint64_t>(play.g().cell(n).Kind)
                          : 0);
    }
    for (int k = 1; k <= 5; ++k) {
        const ui::Image& i = *s.f[static_cast<std::size_t>(k)];
        f.add(i.visible());
        f.add(static_cast<std::uint64_t>(i.left() + 1000) << 16 | static_cast<std::uint64_t>(i.top() + 1000));
        f.add(static_cast<std::uint64_t>(pictureIndex(s, i) + 1));
        f.add(static_cast<std::uint64_t>(play.g().block(k).Cell));
    }
    f.add(s.Point->caption());
    f.add(s.LevelText->caption());
    f.add(s.VisaPoint->caption());
    f.add(static_cast<std::uint64_t>(s.VisaPoint->top() + 1000));
    f.add(s.HighPanel->visible());
    f.add(s.Labelpause->visible());
    f.add(s.imgcloudbonus->visible());
}

std::uint64_t playGames(std::uint32_t seed, int games) {
    gametest::Autoplay play(seed);
    play.g().Aids = game::PlayAids{false, false, 1, false};
    std::mt19937 keys(seed);
    Fingerprint f;
    for (int game = 0; game < games; ++game) {
        play.startGame();
        for (int events = 0; !play.gameOver() && events < 200000; ++events) {
            const unsigned r = keys() % 16;
            static constexpr int gameKeys[] = {ui::vk::Left, ui::vk::Right, ui::vk::Up, ui::vk::Down};
            if (r < 10 && play.s().TimerSpel->enabled())
                play.main->TimerSpelTimer();
            else
                play.main->FormKeyDown(r == 15 && keys() % 8 == 0 ? ui::vk::P : gameKeys[r % 4]);
            for (const std::string& cue : play.audio.log) f.add(cue);
            play.audio.log.clear();
            f.add(static_cast<std::uint64_t>(play.random.draws()));
            f.add(static_cast<std::uint64_t>(play.s().TimerSpel->interval()));
            f.add(play.s().TimerSpel->enabled());
            f.add(play.s().TimerScore->enabled());
            addScreen(f, play);
        }
    }
    return f.h;
}

TEST(SameGame, WithTheAidsOffGamesRunAsBefore) {
    const struct {
        std::uint32_t seed;
        std::uint64_t expected;
    } runs[] = {
        {1u, 0x32504f22eeb5a5a8ull},
        {2026u, 0x2b0586548536c1faull},
        {777777u, 0x3e44b36e43ed2d23ull},
    };
    for (const auto& run : runs) {
        SCOPED_TRACE(run.seed);
        const std::uint64_t got = playGames(run.seed, 5);
        EXPECT_EQ(got, run.expected);
    }
}

}  // namespace
