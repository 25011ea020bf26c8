// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

// Two copies of the game saving into one folder at the same time, round
// after round, while a third program reads the file: the file on disk is
// always one whole table, and each save either lands whole or reports its
// own error.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>

#include "../app/ScratchDirectory.h"
#include "score/HighScoreFile.h"
#include "ui/Error.h"

namespace {

constexpr int Rounds = 200;

// Writer n's table: every place level n, every line naming n.
score::HighScoreTable tableOf(int n) {
    score::HighScoreTable t;
    for (auto& p : t.places) p = {n, 100 * n};
    return t;
}
std::vector<std::string> linesOf(int n) { return std::vector<std::string>(9, "writer " + std::to_string(n) + std::string(200, '.')); }
std::string fileOf(int n) { return score::formatHighScores(tableOf(n), linesOf(n)); }

// A child process that saves its table Rounds times; exits 0 when every
// save landed, 2 when one reported an error (printed).
pid_t startWriter(int n) {
    const pid_t pid = ::fork();
    if (pid != 0) return pid;
    int code = 0;
    auto table = tableOf(n);
    for (int r = 0; r < Rounds; ++r) {
        try {
            score::saveHighScores(table, linesOf(n));
        } catch (const ui::Error& e) {
            std::fprintf(stderr, "writer %d, round %d: %s\n", n, r, e.what());
            code = 2;
        }
    }
    std::_Exit(code);
}

bool stillRunning(pid_t pid, int& status) { return ::waitpid(pid, &status, WNOHANG) == 0; }

TEST(ConcurrentSave, TwoWritersAlwaysLeaveOneWholeTable) {
    scoretest::ScratchDirectory dir;
    auto first = tableOf(1);
    score::saveHighScores(first, linesOf(1));

    const pid_t a = startWriter(1);
    const pid_t b = startWriter(2);
    ASSERT_GT(a, 0);
    ASSERT_GT(b, 0);
    int statusA = 0, statusB = 0;
    bool runningA = true, runningB = true;
    int reads = 0, damaged = 0;
    while (runningA || runningB) {
        const std::string text = scoretest::readBytes("highscr.qwe");
        ++reads;
        if (text != fileOf(1) && text != fileOf(2)) {
            if (++damaged <= 3) ADD_FAILURE() << "read " << reads << " found " << text.size() << " bytes of no whole table";
        }
        if (runningA) runningA = stillRunning(a, statusA);
        if (runningB) runningB = stillRunning(b, statusB);
    }
    EXPECT_EQ(damaged, 0) << "of " << reads << " reads";
    ASSERT_TRUE(WIFEXITED(statusA));
    ASSERT_TRUE(WIFEXITED(statusB));
    EXPECT_EQ(WEXITSTATUS(statusA), 0) << "a save of writer 1 failed";
    EXPECT_EQ(WEXITSTATUS(statusB), 0) << "a save of writer 2 failed";
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(".")) names.push_back(e.path().filename().string());
    EXPECT_EQ(names, std::vector<std::string>{"highscr.qwe"}) << "no temporary file is left";
}

}  // namespace
