// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include "../support/TempFolder.h"
#include "files/KeepAside.h"
#include "FolderFiles.h"

namespace {

using filestest::namesIn;
using filestest::readBytes;
using filestest::writeBytes;

// A kept copy takes the first number from 1 up that no file has, and the original stays as it was.
TEST(KeepAside, TakesTheFirstFreeNumberAndLeavesTheFileInPlace) {
    testsupport::TempFolder dir;
    const auto path = dir / "t";
    EXPECT_EQ(files::keepAside(path.string(), ".kept-"), std::nullopt) << "nothing there to keep";
    writeBytes(path, "one");
    // Number 1 is taken, so the copy must become t.kept-2.
    writeBytes(dir / "t.kept-1", "an earlier copy");
    EXPECT_EQ(files::keepAside(path.string(), ".kept-"), (dir / "t.kept-2").string());
    EXPECT_EQ(readBytes(dir / "t.kept-1"), "an earlier copy");
    EXPECT_EQ(readBytes(dir / "t.kept-2"), "one");
    EXPECT_EQ(readBytes(path), "one");
    // The exact list also shows a stray file left by either call.
    EXPECT_EQ(namesIn(dir.path()), (std::vector<std::string>{"t", "t.kept-1", "t.kept-2"}));
}

}  // namespace
