// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include <optional>

#include "../support/TempFolder.h"
#include "files/Lock.h"

namespace {

using namespace std::chrono_literals;

// Each lock opens the file anew, so two in one process exclude each other
// just as two copies of the game do.
TEST(ExclusiveLock, OneHolderAtATimeAndAWaitThatEnds) {
    testsupport::TempFolder dir;
    const std::string path = (dir / "t.lock").string();
    std::optional<files::ExclusiveLock> first(std::in_place, path, 0ms);
    ASSERT_TRUE(first->held()) << first->why();
    {
        const files::ExclusiveLock second(path, 50ms);
        EXPECT_FALSE(second.held());
        EXPECT_EQ(second.why(), path + " stayed locked by another program");
    }
    first.reset();
    const files::ExclusiveLock third(path, 0ms);
    EXPECT_TRUE(third.held()) << "let go with its holder";
}

TEST(ExclusiveLock, ALockFileThatCannotBeMadeSaysWhy) {
    testsupport::TempFolder dir;
    const std::string path = (dir / "missing" / "t.lock").string();
    const files::ExclusiveLock lock(path, 0ms);
    EXPECT_FALSE(lock.held());
    EXPECT_EQ(lock.why(), "cannot open " + path + ": No such file or directory");
}

}  // namespace
