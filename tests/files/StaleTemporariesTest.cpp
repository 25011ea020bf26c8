// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

// Temporaries that saves cut short left behind go at the next save once
// they are ten minutes old; a younger one may be another copy's save in
// progress and stays, as does everything that is not a temporary of the
// save's own kind.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <utime.h>

#include <algorithm>
#include <ctime>

#include "../support/TempFolder.h"
#include "files/DurableReplace.h"
#include "FolderFiles.h"

namespace {

namespace fs = std::filesystem;
using filestest::namesIn;
using filestest::writeBytes;

void ageBy(const fs::path& file, std::time_t seconds) {
    const std::time_t then = std::time(nullptr) - seconds;
    const utimbuf times{then, then};
    ASSERT_EQ(::utime(file.c_str(), &times), 0) << file;
}

TEST(StaleTemporaries, ASaveRemovesOnlyItsOwnKindOlderThanTenMinutes) {
    testsupport::TempFolder dir;
    const struct {
        const char* name;
        std::time_t age;
        bool stays;
    } cases[] = {
        {"highscr.$$$AbC123", 11 * 60, false},       // a kill mid-save, long ago
        {"highscr.$$$zzzzzz", 24 * 3600, false},     // older still
        {"highscr.$$$Young1", 9 * 60, true},         // perhaps another copy saving now
        {"highscr.$$$", 3600, true},                 // the bare prefix: not a name a save makes
        {"highscr.$$$toolong1", 3600, true},         // a longer suffix
        {"highscr.$$$ab-123", 3600, true},           // not letters and digits
        {"settings.ini.tmp-AbC123", 3600, true},     // the other kind
        {"highscr.qwe", 3600, true},
    };
    for (const auto& c : cases) {
        writeBytes(dir / c.name, "x");
        ageBy(dir / c.name, c.age);
    }
    // A link of a temporary's name is never taken for one.
    writeBytes(dir / "target", "kept");
    fs::create_symlink("target", dir / "highscr.$$$Link01");
    const timeval hourAgo{std::time(nullptr) - 3600, 0};
    const timeval linkTimes[2] = {hourAgo, hourAgo};
    ASSERT_EQ(::lutimes((dir / "highscr.$$$Link01").c_str(), linkTimes), 0);

    files::replaceFileAtomically((dir / "highscr.qwe").string(), "new", "highscr.$$$");

    std::vector<std::string> expected{"highscr.$$$Link01", "target"};
    for (const auto& c : cases)
        if (c.stays) expected.push_back(c.name);
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(namesIn(dir.path()), expected);
}

}  // namespace
