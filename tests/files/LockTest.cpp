// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include <optional>
#include <thread>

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
    // The wait the second gave up may take the lock for an instant as the
    // first lets go, so the third waits a little.
    const files::ExclusiveLock third(path, 1000ms);
    EXPECT_TRUE(third.held()) << "let go with its holder";
}

// A lock let go while another copy waits goes to that copy: the wait is
// queued, not a try now and then that a copy saving again and again keeps
// beating to it.
TEST(ExclusiveLock, AWaitingCopyGetsTheLockItsHolderLetsGo) {
    testsupport::TempFolder dir;
    const std::string path = (dir / "t.lock").string();
    std::optional<files::ExclusiveLock> holder(std::in_place, path, 0ms);
    ASSERT_TRUE(holder->held());
    std::thread letGo([&] {
        std::this_thread::sleep_for(100ms);
        holder.reset();
    });
    const files::ExclusiveLock waiter(path, 5000ms);
    letGo.join();
    EXPECT_TRUE(waiter.held()) << waiter.why();
}

TEST(ExclusiveLock, ALockFileThatCannotBeMadeSaysWhy) {
    testsupport::TempFolder dir;
    const std::string path = (dir / "missing" / "t.lock").string();
    const files::ExclusiveLock lock(path, 0ms);
    EXPECT_FALSE(lock.held());
    EXPECT_EQ(lock.why(), "cannot open " + path + ": No such file or directory");
}

}  // namespace
