// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Fixture.h"

namespace {

using uitest::Window;

// The third argument of addTimer enables the timer from the start. Advancing to 350 passes three
// due times, and the 50 left over must not produce a tick.
TEST(Timer, TicksEveryIntervalWhileEnabled) {
    Window w;
    std::vector<long long> ticks;
    ui::Timer& t = w.form.addTimer("T", 100, true);
    t.onTimer = [&] { ticks.push_back(w.clock.now()); };
    w.start();
    w.advance(350);
    EXPECT_EQ(ticks, (std::vector<long long>{100, 200, 300}));
    t.setEnabled(false);
    // Five more intervals go by while the timer is disabled, so the count has to stay at the three
    // ticks already recorded.
    w.advance(500);
    EXPECT_EQ(ticks.size(), 3u);
}

TEST(Timer, NewIntervalOrEnablingRestartsTheCount) {
    Window w;
    std::vector<long long> ticks;
    ui::Timer& t = w.form.addTimer("T", 100, true);
    t.onTimer = [&] { ticks.push_back(w.clock.now()); };
    w.start();
    w.advance(80);
    t.setInterval(50);  // counts from 80
    w.advance(60);
    EXPECT_EQ(ticks, (std::vector<long long>{130}));
    t.setInterval(50);  // the same interval changes nothing
    w.advance(50);
    EXPECT_EQ(ticks, (std::vector<long long>{130, 180}));
    // The clock reads 190 here and the next tick would have been due at 230. Enabling again at 205
    // starts a full interval, so the tick comes at 255 instead.
    t.setEnabled(false);
    w.advance(15);
    t.setEnabled(true);  // counts from 205
    w.advance(60);
    EXPECT_EQ(ticks, (std::vector<long long>{130, 180, 255}));
}

TEST(Timer, HandlersRunOneAtATimeInDueOrder) {
    Window w;
    std::vector<std::string> order;
    // slow is created before fast, which decides the order at 600, where both are due.
    ui::Timer& slow = w.form.addTimer("slow", 300, true);
    ui::Timer& fast = w.form.addTimer("fast", 200, true);
    slow.onTimer = [&] { order.push_back("slow@" + std::to_string(w.clock.now())); };
    fast.onTimer = [&] { order.push_back("fast@" + std::to_string(w.clock.now())); };
    w.start();
    w.advance(600);
    // Equal due times fire in creation order.
    EXPECT_EQ(order, (std::vector<std::string>{"fast@200", "slow@300", "fast@400", "slow@600", "fast@600"}));
}

TEST(Timer, LateTimerFiresOnceAndDoesNotCatchUp) {
    Window w;
    int ticks = 0;
    ui::Timer& t = w.form.addTimer("T", 100, true);
    t.onTimer = [&] { ++ticks; };
    w.start();
    // The loop is kept busy for a second: on return the timer fires once.
    ui::Timer& hog = w.form.addTimer("hog", 50, true);
    hog.onTimer = [&] {
        // Disabling itself first keeps hog to a single run, so the clock jumps only once, from 50
        // to 1050.
        hog.setEnabled(false);
        w.clock.advance(1000);
    };
    w.advance(60);
    EXPECT_EQ(w.clock.now(), 1050);
    EXPECT_EQ(ticks, 1);
    w.advance(99);
    EXPECT_EQ(ticks, 1);
    // The late tick at 1050 restarts the interval, so the next is due at 1150: 99 is one short and
    // this last step reaches it.
    w.advance(1);
    EXPECT_EQ(ticks, 2);
}

// The waiting loop, as the real program runs it, until the clock reaches
// `until`; returns how many times it woke.
int waitingLoop(Window& w, long long until) {
    ui::Event nothing;
    nothing.type = ui::Event::Type::MouseMove;
    // The event gives the loop something to wake for at the end time even when no timer is due
    // then, so that last wakeup is part of the returned count.
    w.frontEnd.queue(nothing, until);
    int wakeups = 0;
    while (w.clock.now() < until) {
        w.app.pumpOnce();
        ++wakeups;
    }
    return wakeups;
}

TEST(Timer, AnUnseenTimerIsSleptThroughAndCatchesUpOnItsBeatBeforeThePaint) {
    Window w;
    bool seen = false;
    std::vector<long long> ticks;
    ui::Timer& t = w.form.addTimer("T", 100, true);
    t.onTimer = [&] { ticks.push_back(w.clock.now()); };
    // The predicate reads the captured flag each time it is called, so changing seen below takes
    // effect without touching the timer.
    t.unseen = [&] { return !seen; };
    ui::Timer& other = w.form.addTimer("other", 450, true);
    w.start();
    EXPECT_EQ(waitingLoop(w, 1000), 3) << "woken by the other timer and the end only";
    // Only the count is compared, because the handler records the clock when it runs, not the time
    // the tick was due.
    EXPECT_EQ(ticks.size(), 9u) << "every tick up to 900 ran when the loop woke at 450 and 900";
    seen = true;
    ticks.clear();
    waitingLoop(w, 1001);  // the next round fires what is due before it paints
    EXPECT_EQ(ticks, (std::vector<long long>{1000})) << "the tick the loop slept through at 1000";
    ticks.clear();
    waitingLoop(w, 1250);
    EXPECT_EQ(ticks, (std::vector<long long>{1100, 1200})) << "seen again, it keeps its beat";
    other.setEnabled(false);
}

TEST(Timer, AQuietTimersTicksPassUntilItHasWorkAgain) {
    Window w;
    long long quietUntil = 0;
    std::vector<long long> ticks;
    ui::Timer& t = w.form.addTimer("T", 100, true);
    t.onTimer = [&] { ticks.push_back(w.clock.now()); };
    t.quietUntil = [&] { return quietUntil; };
    w.start();
    waitingLoop(w, 250);
    EXPECT_EQ(ticks, (std::vector<long long>{100, 200}));
    // The clock stands at 250. The beat stays on multiples of 100, so the first tick not before
    // 1234 is 1300; the three wakeups are 1300, 1400 and the end at 1450.
    quietUntil = 1234;
    ticks.clear();
    EXPECT_EQ(waitingLoop(w, 1450), 3) << "no wakeup before 1300";
    EXPECT_EQ(ticks, (std::vector<long long>{1300, 1400})) << "the first tick on the beat after the quiet time";
    // Stepping the manual clock tick by tick fires every tick all the same.
    ticks.clear();
    quietUntil = 5000;
    // This runs from 1450 to 1750, entirely inside the quiet time, yet the ticks still fire.
    w.advance(300);
    EXPECT_EQ(ticks, (std::vector<long long>{1500, 1600, 1700}));
}

}  // namespace
