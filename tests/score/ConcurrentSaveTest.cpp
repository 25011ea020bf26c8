// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

// Copies of the game saving into one folder at the same time: the file on
// disk is always one whole, ranked table, and no copy's save writes over a
// place another copy saved.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <random>
#include <thread>

#include "../app/ScratchDirectory.h"
#include "../support/TempFolder.h"
#include "score/HighScoreFile.h"
#include "score/Ranking.h"
#include "ui/Error.h"

namespace {

using scoretest::readBytes;
using scoretest::writeBytes;

constexpr int Rounds = 200;

// Writer n's result of round r (counted from 0). The levels rise round by
// round and the points tell the writers apart, so that the best nine of
// both are the last rounds of each, whichever writer ran ahead.
score::HighScorePlace resultOf(int n, int r) { return {r + 1, 10 * (r + 1) + n}; }
std::string lineOf(int n, int r) { return "writer " + std::to_string(n) + " round " + std::to_string(r); }

// A table of nine places that every result beats, as a fresh game has.
score::HighScoreTable freshTable() {
    score::HighScoreTable t;
    for (auto& p : t.places) p = {0, 0};
    return t;
}

// The file that holds the nine best results of both writers.
std::string bestOfBoth() {
    struct Result {
        score::HighScorePlace place;
        std::string line;
    };
    std::vector<Result> all;
    for (int n = 1; n <= 2; ++n)
        for (int r = 0; r < Rounds; ++r) all.push_back({resultOf(n, r), lineOf(n, r)});
    std::stable_sort(all.begin(), all.end(),
                     [](const Result& a, const Result& b) { return score::ranksAbove(a.place, b.place); });
    score::HighScoreTable table;
    std::vector<std::string> lines;
    for (std::size_t i = 0; i < table.places.size(); ++i) {
        table.places[i] = all[i].place;
        lines.push_back(all[i].line);
    }
    return score::formatHighScores(table, lines);
}

// A child process that, as a copy of the game, enters a result and saves
// the table every round, Rounds times, with its standard error going to
// errors. Exits 0 when every save landed, 2 when one reported an error.
pid_t startWriter(int n, const std::filesystem::path& errors) {
    const pid_t pid = ::fork();
    if (pid != 0) return pid;
    const int err = ::open(errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    ::dup2(err, 2);
    int code = 0;
    auto table = freshTable();
    std::vector<std::string> lines(9);
    std::minstd_rand pause(static_cast<unsigned>(n));
    for (int r = 0; r < Rounds; ++r) {
        if (score::earnsPlace(table, resultOf(n, r))) score::enterResult(table, lines, resultOf(n, r), lineOf(n, r));
        try {
            score::saveHighScores(table, lines);
        } catch (const ui::Error& e) {
            std::fprintf(stderr, "writer %d, round %d: %s\n", n, r, e.what());
            code = 2;
        }
        // A game lasts a while between two saves: the writers pause up to
        // 3 ms, and still meet at the lock in nearly every round.
        std::this_thread::sleep_for(std::chrono::microseconds(pause() % 3000));
    }
    std::_Exit(code);
}

bool stillRunning(pid_t pid, int& status) { return ::waitpid(pid, &status, WNOHANG) == 0; }

// The text is one whole table whose places are ranked.
bool wholeAndRanked(const std::string& text) {
    score::HighScoreTable t;
    std::vector<std::string> lines;
    try {
        const auto display = score::readHighScores(text, t).lines;
        lines.assign(display.begin(), display.end());
    } catch (const ui::Error&) {
        return false;
    }
    for (std::size_t k = 1; k < t.places.size(); ++k)
        if (score::ranksAbove(t.places[k], t.places[k - 1])) return false;
    return text == score::formatHighScores(t, lines);
}

// The folder for the 400 saves: in memory where the system has one, since
// each save waits for the disk twice and what is tested here is the taking
// of turns, not the disk.
std::filesystem::path memoryFolder() {
    std::error_code ec;
    return std::filesystem::is_directory("/dev/shm", ec) && ::access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "";
}

TEST(ConcurrentSave, TwoCopiesSavingAtOnceLoseNoPlace) {
    testsupport::TempFolder logs("nd-writers");
    scoretest::ScratchDirectory dir(memoryFolder());
    auto first = freshTable();
    std::vector<std::string> none(9);
    score::saveHighScores(first, none);

    const pid_t a = startWriter(1, logs / "1.err");
    const pid_t b = startWriter(2, logs / "2.err");
    ASSERT_GT(a, 0);
    ASSERT_GT(b, 0);
    int statusA = 0, statusB = 0;
    bool runningA = true, runningB = true;
    int reads = 0, damaged = 0;
    while (runningA || runningB) {
        const std::string text = readBytes("highscr.qwe");
        ++reads;
        if (!wholeAndRanked(text) && ++damaged <= 3)
            ADD_FAILURE() << "read " << reads << " found " << text.size() << " bytes of no whole, ranked table";
        if (runningA) runningA = stillRunning(a, statusA);
        if (runningB) runningB = stillRunning(b, statusB);
    }
    EXPECT_EQ(damaged, 0) << "of " << reads << " reads";
    ASSERT_TRUE(WIFEXITED(statusA));
    ASSERT_TRUE(WIFEXITED(statusB));
    EXPECT_EQ(WEXITSTATUS(statusA), 0) << readBytes(logs / "1.err");
    EXPECT_EQ(WEXITSTATUS(statusB), 0) << readBytes(logs / "2.err");
    EXPECT_EQ(readBytes(logs / "1.err"), "") << "every save had the lock";
    EXPECT_EQ(readBytes(logs / "2.err"), "") << "every save had the lock";
    EXPECT_EQ(readBytes("highscr.qwe"), bestOfBoth()) << "the nine best of both writers, ranked";
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(".")) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"highscr.qwe", "highscr.qwe.lock"})) << "no temporary file is left";
}

// A copy saves a place while another copy, started earlier, still holds the
// table it read then: its save keeps the first copy's place.
TEST(ConcurrentSave, ASaveFromAnOlderTableKeepsThePlaceSavedMeanwhile) {
    scoretest::ScratchDirectory dir;
    auto a = freshTable();
    auto b = freshTable();
    std::vector<std::string> linesA(9), linesB(9);
    score::enterResult(a, linesA, {3, 300}, "A");
    score::saveHighScores(a, linesA);
    score::enterResult(b, linesB, {2, 200}, "B");
    score::saveHighScores(b, linesB);
    score::HighScoreTable expected = freshTable();
    std::vector<std::string> expectedLines(9);
    score::enterResult(expected, expectedLines, {3, 300}, "A");
    score::enterResult(expected, expectedLines, {2, 200}, "B");
    EXPECT_EQ(readBytes("highscr.qwe"), score::formatHighScores(expected, expectedLines));
    EXPECT_EQ(b.places[0].Level, 3) << "the second copy's table is now the merged one";
    EXPECT_EQ(linesB[1], "B");
}

// A table that loaded whole but is damaged on disk when the save comes (a
// third program wrote it meanwhile) is kept aside before the save writes.
TEST(ConcurrentSave, ATableDamagedSinceItWasReadIsKeptAside) {
    scoretest::ScratchDirectory dir;
    auto table = freshTable();
    std::vector<std::string> lines(9);
    score::saveHighScores(table, lines);
    writeBytes("highscr.qwe", "not a table");
    score::enterResult(table, lines, {4, 40}, "me");
    const auto kept = score::saveHighScores(table, lines);
    ASSERT_TRUE(kept);
    EXPECT_EQ(*kept, (std::filesystem::current_path() / "highscr.qwe.damaged-1").string());
    EXPECT_EQ(readBytes(*kept), "not a table");
    EXPECT_EQ(readBytes("highscr.qwe"), score::formatHighScores(table, lines));
}

// A third program holds the lock and does not let go for 5 s: the save waits
// its 2 s, says so on standard error, and goes through without it.
TEST(ConcurrentSave, ALockHeldTooLongIsSaidAndTheSaveGoesThrough) {
    scoretest::ScratchDirectory dir;
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t holder = ::fork();
    ASSERT_GE(holder, 0);
    if (holder == 0) {
        const int fd = ::open("highscr.qwe.lock", O_RDWR | O_CREAT, 0644);
        const bool locked = fd >= 0 && ::flock(fd, LOCK_EX) == 0;
        const char c = locked ? 'y' : 'n';
        (void)!::write(ready[1], &c, 1);
        ::sleep(5);
        std::_Exit(0);
    }
    char c = 0;
    ASSERT_EQ(::read(ready[0], &c, 1), 1);
    ASSERT_EQ(c, 'y');

    auto table = freshTable();
    std::vector<std::string> lines(9);
    score::enterResult(table, lines, {6, 60}, "waited");
    testing::internal::CaptureStderr();
    const auto start = std::chrono::steady_clock::now();
    score::saveHighScores(table, lines);
    const auto waited = std::chrono::steady_clock::now() - start;
    const std::string said = testing::internal::GetCapturedStderr();
    ::kill(holder, SIGKILL);
    ::waitpid(holder, nullptr, 0);
    ::close(ready[0]);
    ::close(ready[1]);

    EXPECT_GE(waited, std::chrono::milliseconds(1900));
    EXPECT_LT(waited, std::chrono::milliseconds(4500)) << "the save did not wait for the holder";
    EXPECT_EQ(said, "Nightdropper: highscr.qwe.lock stayed locked by another program; the high scores are saved "
                    "without it\n");
    EXPECT_EQ(readBytes("highscr.qwe"), score::formatHighScores(table, lines));
}

}  // namespace
