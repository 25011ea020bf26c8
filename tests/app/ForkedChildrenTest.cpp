// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

// A child forked as SDL forks its error box's child ends when the game is
// killed; without the request it would stay behind.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <string>
#include <thread>

#include "app/ForkedChildren.h"

namespace {

// Alive and not a zombie waiting to be reaped by whoever took it over.
bool running(pid_t pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string field;
    for (int i = 0; i < 3 && stat >> field; ++i) {}
    return stat && field != "Z" && field != "X";
}

// A stand-in for the game: a process that forks a child waiting as a box
// does, then waits itself. Returns both pids.
std::pair<pid_t, pid_t> startGameWithABox(bool endChildren) {
    int fds[2];
    if (::pipe(fds) != 0) return {-1, -1};
    const pid_t game = ::fork();
    if (game == 0) {
        if (endChildren) app::endForkedChildrenWithUs();
        const pid_t box = ::fork();
        if (box == 0) {
            ::pause();
            ::_exit(0);
        }
        (void)!::write(fds[1], &box, sizeof box);
        ::pause();
        ::_exit(0);
    }
    pid_t box = -1;
    if (::read(fds[0], &box, sizeof box) != sizeof box) box = -1;
    ::close(fds[0]);
    ::close(fds[1]);
    return {game, box};
}

TEST(ForkedChildren, TheBoxsChildEndsWhenTheGameIsKilled) {
    for (const bool endChildren : {true, false}) {
        SCOPED_TRACE(endChildren ? "with the request" : "without it");
        const auto [game, box] = startGameWithABox(endChildren);
        ASSERT_GT(game, 0);
        ASSERT_GT(box, 0);
        ASSERT_TRUE(running(box));
        ::kill(game, SIGKILL);
        ::waitpid(game, nullptr, 0);
        bool gone = false;
        for (int i = 0; i < 100 && !gone; ++i) {
            gone = !running(box);
            if (!gone) std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        EXPECT_EQ(gone, endChildren);
        ::kill(box, SIGKILL);
    }
}

}  // namespace
