// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

// The waiting loop sleeps through the ticks nobody could notice (the title
// music's keep-alive while the music plays, the white mark of a hidden
// high-score table), and everything a player sees and hears stays as with
// every tick fired: each case runs the game twice on the manual clock, once
// tick by tick and once through the waiting loop, and compares.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameWindow.h"
#include "scene/Cues.h"
#include "ui/Colors.h"

namespace {

using apptest::GameWindow;

// A title piece of 2.45 s on the manual clock, repeated by its keep-alive.
constexpr long long kMusicMs = 2450;

void timeTheMusic(GameWindow& w) {
    w.audio.clock = &w.clock;
    w.audio.titleMusicMs = kMusicMs;
    w.random.setFallback(1);  // the ambience draws at every tick
}

// Runs the waiting loop, as the real program does, until the clock reaches
// `until`; returns how many times it woke.
int runLoop(GameWindow& w, long long until) {
    ui::Event nothing;
    nothing.type = ui::Event::Type::MouseMove;
    w.frontEnd.queue(nothing, until);  // something to wait for at the end
    int wakeups = 0;
    while (w.clock.now() < until && !w.form().closed()) {
        w.app.pumpOnce();
        ++wakeups;
    }
    return wakeups;
}

int whiteRank(GameWindow& w) {
    for (std::size_t i = 0; i < w.s().ranks.size(); ++i)
        if (w.s().ranks[i]->font().color == ui::color::White) return static_cast<int>(i);
    return -1;
}

long long count(const std::vector<std::string>& log, const std::string& what) {
    return std::count(log.begin(), log.end(), what);
}

TEST(SleepingTimers, TheTitleMusicRepeatsAtTheSameTicksWithFarFewerWakeups) {
    GameWindow everyTick(1920, 1080, false);
    GameWindow sleeping(1920, 1080, false);
    for (GameWindow* w : {&everyTick, &sleeping}) {
        timeTheMusic(*w);
        w->app.start(w->form());
    }
    everyTick.advance(19950);
    const int wakeups = runLoop(sleeping, 19950);

    ASSERT_GE(everyTick.audio.titleMusicStarts.size(), 8u);
    EXPECT_EQ(sleeping.audio.titleMusicStarts, everyTick.audio.titleMusicStarts);
    for (std::size_t i = 1; i < sleeping.audio.titleMusicStarts.size(); ++i) {
        const long long end = sleeping.audio.titleMusicStarts[i - 1] + kMusicMs;
        EXPECT_GE(sleeping.audio.titleMusicStarts[i], end);
        EXPECT_LT(sleeping.audio.titleMusicStarts[i], end + 100) << "within one tick of its end";
    }
    // Tick by tick the keep-alive asks 199 times in 20 s (after the play of
    // the start-up); asleep, about once for each repeat.
    EXPECT_EQ(count(everyTick.cues(), "play TitleMusic"), 200);
    EXPECT_LE(count(sleeping.cues(), "play TitleMusic"), 2 * 9 + 1);
    // The ambience's two ticks a second and one for each repeat.
    EXPECT_LE(wakeups, 3 * 20);
}

TEST(SleepingTimers, TheWhiteMarkIsWhereItWouldBeWheneverThePanelOpens) {
    GameWindow everyTick(1920, 1080, false);
    GameWindow sleeping(1920, 1080, false);
    for (GameWindow* w : {&everyTick, &sleeping}) {
        timeTheMusic(*w);
        w->app.start(w->form());
    }
    // Open and close the table at odd moments: F2 opens it, Enter (OK)
    // closes it.
    const struct {
        long long at;
        int key;
    } steps[] = {{7310, ui::vk::F2}, {9050, ui::vk::Return}, {23470, ui::vk::F2}, {23990, ui::vk::Return},
                 {31000, ui::vk::F2}};
    long long now = 0;
    for (const auto& step : steps) {
        everyTick.advance(step.at - now);
        runLoop(sleeping, step.at);
        everyTick.key(step.key);
        sleeping.frontEnd.key(step.key);
        // The key, then the next round: due ticks first, then the paint.
        runLoop(sleeping, step.at + 1);
        everyTick.advance(1);
        now = step.at + 1;
        EXPECT_EQ(sleeping.s().HighPanel->visible(), step.key == ui::vk::F2) << step.at;
        if (step.key == ui::vk::F2) {
            EXPECT_EQ(whiteRank(sleeping), whiteRank(everyTick)) << "opened at " << step.at;
            EXPECT_EQ(whiteRank(sleeping), static_cast<int>((8 + step.at / 200) % 9)) << step.at;
        }
    }
    // While the table is up, the mark runs tick by tick as before.
    for (long long t = now; t < now + 2000; t += 50) {
        everyTick.advance(50);
        runLoop(sleeping, t + 50);
        ASSERT_EQ(whiteRank(sleeping), whiteRank(everyTick)) << t;
    }
}

TEST(SleepingTimers, ATitleMusicThatCannotPlayStillEndsTheProgramAtTheFirstTick) {
    GameWindow w(1920, 1080, false);
    timeTheMusic(w);
    std::vector<long long> shownAt;
    w.app.onMessageShown = [&](const std::string& text) {
        EXPECT_EQ(text, "Files missing. Reinstall game");
        shownAt.push_back(w.clock.now());
    };
    w.app.start(w.form());
    w.audio.failPlay = true;
    w.keyLater(ui::vk::Return, 1000);  // OK on the box
    runLoop(w, 5000);
    EXPECT_EQ(shownAt, (std::vector<long long>{100}));
    EXPECT_TRUE(w.form().closed());
}

}  // namespace
