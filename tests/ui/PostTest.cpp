// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

// Work handed to the loop from other threads: it runs on the loop's thread,
// in the order each thread posted it, and a post wakes the real front end's
// wait, which would otherwise sleep until the next event.

#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <stdexcept>
#include <string>
#include <chrono>
#include <thread>
#include <vector>

#include "Fixture.h"
#include "ui/Form.h"
#include "ui/Clock.h"
#include "ui/Keys.h"
#include "ui/SdlFrontEnd.h"

namespace {

TEST(Post, TasksFromManyThreadsRunOnTheLoopsThreadInEachThreadsOrder) {
    uitest::Window w;
    w.start();
    const std::thread::id loop = std::this_thread::get_id();
    constexpr int kThreads = 4, kEach = 200;
    std::vector<std::vector<int>> seen(kThreads);
    std::atomic<int> offLoop{0};
    {
        std::vector<std::jthread> posters;
        for (int t = 0; t < kThreads; ++t)
            posters.emplace_back([&, t] {
                for (int i = 0; i < kEach; ++i)
                    w.app.post([&, t, i] {
                        if (std::this_thread::get_id() != loop) ++offLoop;
                        seen[static_cast<std::size_t>(t)].push_back(i);
                    });
            });
    }
    EXPECT_EQ(w.frontEnd.wakes(), kThreads * kEach);
    w.advance(0);
    EXPECT_EQ(offLoop, 0);
    for (const auto& s : seen) {
        ASSERT_EQ(s.size(), static_cast<std::size_t>(kEach));
        EXPECT_TRUE(std::is_sorted(s.begin(), s.end()));
    }
    EXPECT_EQ(w.app.runPosted(), 0u);
}

TEST(Post, AFailingTaskIsShownAsAnErrorAndTheOthersStillRun) {
    uitest::Window w;
    w.start();
    std::vector<std::string> shown;
    w.app.onMessageShown = [&](const std::string& text) { shown.push_back(text); };
    bool after = false;
    w.app.post([] { throw std::runtime_error("a task failed"); });
    w.app.post([&] { after = true; });
    w.keyLater(ui::vk::Return, 10);
    w.advance(20);
    EXPECT_EQ(shown, std::vector<std::string>{"a task failed."});
    EXPECT_TRUE(after);
}

// The real loop with nothing to wait for but an event: a post from another
// thread ends the wait, and the task runs.
TEST(Post, APostWakesTheRealFrontEndsWait) {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    {
        ui::SdlFrontEnd frontEnd;
        ui::RealClock clock;
        ui::Application app(frontEnd, clock);
        ui::Form form("Form", clock, app.text());
        form.storedBounds = {0, 0, 320, 200};
        std::atomic<bool> ran{false};
        std::jthread poster([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            app.post([&] {
                ran = true;
                form.close();
            });
        });
        // Should the wake be lost, the loop still ends, and the test fails.
        std::jthread watchdog([](std::stop_token stop) {
            for (int i = 0; i < 500 && !stop.stop_requested(); ++i)
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            if (stop.stop_requested()) return;
            SDL_Event quit{};
            quit.type = SDL_QUIT;
            SDL_PushEvent(&quit);
        });
        const auto start = std::chrono::steady_clock::now();
        app.run(form);
        EXPECT_TRUE(ran);
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(4));
        watchdog.request_stop();
    }
    SDL_Quit();
}

}  // namespace
