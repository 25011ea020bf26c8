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

// Runs the file-replacing functions on real files in a temporary folder, through success, a
// planted link and a failed rename. Each test ends by listing the whole folder, so that a
// temporary left behind shows up as an extra name.
TEST(DurableReplace, ReplacesOrCreatesTheFileAndLeavesNoTemporary) {
    testsupport::TempFolder dir;
    const auto path = dir / "f.txt";
    files::replaceFileAtomically(path.string(), "first", "f.txt.tmp-");
    EXPECT_EQ(readBytes(path), "first");
    // Named exactly as the prefix: it must survive the next call, so the temporary needs a name of
    // its own beyond the prefix.
    writeBytes(dir / "f.txt.tmp-", "a file of the bare prefix's name");
    files::replaceFileAtomically(path.string(), "second", "f.txt.tmp-");
    EXPECT_EQ(readBytes(path), "second");
    EXPECT_EQ(namesIn(dir.path()), (std::vector<std::string>{"f.txt", "f.txt.tmp-"}));
}

// A file of a folder that is the game's own: private, and a link planted
// at its name is replaced, never written through.
TEST(DurableReplace, APrivateFileIsTheOwnersAloneAndReplacesALinkInsteadOfFollowingIt) {
    testsupport::TempFolder dir;
    writeBytes(dir / "elsewhere", "not ours");
    std::filesystem::create_symlink(dir / "elsewhere", dir / "p.cache");
    files::replacePrivateFile((dir / "p.cache").string(), "pictures", "p.cache.tmp-");
    EXPECT_FALSE(std::filesystem::is_symlink(dir / "p.cache"));
    EXPECT_EQ(readBytes(dir / "p.cache"), "pictures");
    // The check that tells the cases apart: had the write followed the link, reading p.cache would
    // still give "pictures", but this file would hold it too.
    EXPECT_EQ(readBytes(dir / "elsewhere"), "not ours");
    EXPECT_EQ(std::filesystem::status(dir / "p.cache").permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    EXPECT_EQ(namesIn(dir.path()), (std::vector<std::string>{"elsewhere", "p.cache"}));
}

TEST(DurableReplace, AFailedRenameLeavesTheOldFileAndNoTemporary) {
    testsupport::TempFolder dir;
    const auto path = dir / "f.txt";
    // A file cannot be renamed onto a folder, which makes the replacement fail.
    std::filesystem::create_directory(path);
    writeBytes(path / "inside", "old");
    try {
        files::replaceFileAtomically(path.string(), "new", "f.txt.tmp-");
        // Without this, a call that threw nothing would skip the catch and the check of its
        // message.
        ADD_FAILURE() << "a folder was replaced";
    } catch (const ui::Error& e) {
        EXPECT_EQ(std::string(e.what()), "Cannot write " + path.string() + ": Is a directory") << "the file, not the temporary";
    }
    EXPECT_EQ(readBytes(path / "inside"), "old");
    EXPECT_EQ(namesIn(dir.path()), std::vector<std::string>{"f.txt"});
}

}  // namespace
