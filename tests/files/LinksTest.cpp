// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

// A file that is a symbolic link (a dotfiles folder, a synced folder) stays
// a link through a save: the file it stands for is replaced.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "../support/TempFolder.h"
#include "files/DurableReplace.h"
#include "FolderFiles.h"
#include "ui/Error.h"

namespace {

namespace fs = std::filesystem;
using filestest::namesIn;
using filestest::readBytes;
using filestest::writeBytes;

struct Folders {
    testsupport::TempFolder home{"nd-home"};
    testsupport::TempFolder synced{"nd-synced"};
    fs::path link() const { return home / "settings.ini"; }
    void save(const std::string& bytes) const { files::replaceFileAtomically(link().string(), bytes, "settings.ini.tmp-"); }
};

TEST(Links, ALinkToAFileInAnotherFolderStaysALinkAndItsFileIsReplaced) {
    Folders f;
    writeBytes(f.synced / "real.ini", "old");
    fs::create_symlink(f.synced / "real.ini", f.link());
    f.save("new");
    EXPECT_TRUE(fs::is_symlink(f.link()));
    EXPECT_EQ(fs::read_symlink(f.link()), f.synced / "real.ini");
    EXPECT_EQ(readBytes(f.synced / "real.ini"), "new");
    EXPECT_EQ(namesIn(f.home.path()), std::vector<std::string>{"settings.ini"});
    EXPECT_EQ(namesIn(f.synced.path()), std::vector<std::string>{"real.ini"}) << "no temporary left beside it";
}

TEST(Links, ALinkToALinkIsFollowedToTheEndRelativeTargetsFromTheirOwnFolder) {
    Folders f;
    fs::create_directory(f.synced / "deep");
    writeBytes(f.synced / "deep" / "real.ini", "old");
    fs::create_symlink("deep/real.ini", f.synced / "middle.ini");
    fs::create_symlink(f.synced / "middle.ini", f.link());
    f.save("new");
    EXPECT_TRUE(fs::is_symlink(f.link()));
    EXPECT_TRUE(fs::is_symlink(f.synced / "middle.ini"));
    EXPECT_EQ(readBytes(f.synced / "deep" / "real.ini"), "new");
}

TEST(Links, ADanglingLinkGetsItsFileWhereItsFolderIsAndIsReportedWhereNot) {
    Folders f;
    fs::create_symlink(f.synced / "not-yet.ini", f.link());
    f.save("first");
    EXPECT_TRUE(fs::is_symlink(f.link()));
    EXPECT_EQ(readBytes(f.synced / "not-yet.ini"), "first");

    fs::remove(f.link());
    fs::create_symlink(f.synced / "unmounted" / "real.ini", f.link());
    try {
        f.save("lost?");
        ADD_FAILURE() << "a link into a folder that is not there was written";
    } catch (const ui::Error& e) {
        EXPECT_EQ(std::string(e.what()), "Cannot write " + f.link().string() + ": No such file or directory");
    }
    EXPECT_TRUE(fs::is_symlink(f.link())) << "the link waits for its folder to come back";
}

// What a link cannot stand for is replaced as it always was: a loop, or a
// link to what is no regular file (a folder, a FIFO, a device) is the thing
// at the name; the file written takes its place.
TEST(Links, ALoopOrALinkToWhatIsNoRegularFileIsReplacedItself) {
    Folders f;
    fs::create_directory(f.synced / "folder");
    ASSERT_EQ(::mkfifo((f.synced / "fifo").c_str(), 0600), 0);
    for (const fs::path& target : {f.link(), f.synced / "folder", f.synced / "fifo"}) {
        SCOPED_TRACE(target.string());
        fs::create_symlink(target, f.link());
        f.save("plain");
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(f.link())));
        EXPECT_EQ(readBytes(f.link()), "plain");
        fs::remove(f.link());
    }
    EXPECT_TRUE(fs::is_directory(f.synced / "folder"));
    EXPECT_TRUE(fs::is_fifo(f.synced / "fifo"));
}

}  // namespace
