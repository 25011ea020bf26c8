// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include "../support/TempFolder.h"
#include "files/DurableReplace.h"
#include "FolderFiles.h"
#include "ui/Error.h"

namespace {

using filestest::namesIn;
using filestest::readBytes;
using filestest::writeBytes;

TEST(DurableReplace, ReplacesOrCreatesTheFileAndLeavesNoTemporary) {
    testsupport::TempFolder dir;
    const auto path = dir / "f.txt";
    files::replaceFileAtomically(path.string(), "first", "f.txt.tmp-");
    EXPECT_EQ(readBytes(path), "first");
    writeBytes(dir / "f.txt.tmp-", "a file of the bare prefix's name");
    files::replaceFileAtomically(path.string(), "second", "f.txt.tmp-");
    EXPECT_EQ(readBytes(path), "second");
    EXPECT_EQ(namesIn(dir.path()), (std::vector<std::string>{"f.txt", "f.txt.tmp-"}));
}

TEST(DurableReplace, AFailedRenameLeavesTheOldFileAndNoTemporary) {
    testsupport::TempFolder dir;
    const auto path = dir / "f.txt";
    std::filesystem::create_directory(path);
    writeBytes(path / "inside", "old");
    try {
        files::replaceFileAtomically(path.string(), "new", "f.txt.tmp-");
        ADD_FAILURE() << "a folder was replaced";
    } catch (const ui::Error& e) {
        EXPECT_EQ(std::string(e.what()), "Cannot write " + path.string() + ": Is a directory") << "the file, not the temporary";
    }
    EXPECT_EQ(readBytes(path / "inside"), "old");
    EXPECT_EQ(namesIn(dir.path()), std::vector<std::string>{"f.txt"});
}

}  // namespace
