// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "../support/TempFolder.h"
#include "files/RegularFile.h"
#include "FolderFiles.h"
#include "ui/Error.h"

namespace {

using filestest::writeBytes;

// A missing file gives no value, while an empty one gives an empty string, so a caller can tell
// the two apart.
TEST(RegularFile, ReadsAtMostTheBytesAskedForAndNothingForAMissingFile) {
    testsupport::TempFolder dir;
    const std::string path = (dir / "f").string();
    EXPECT_EQ(files::readFile(path, 100), std::nullopt);
    writeBytes(path, std::string(10000, 'x') + "end");
    // The limit, 1048576, lies far above the 10003 bytes there, so the file comes back whole.
    EXPECT_EQ(files::readFile(path, 1 << 20)->size(), 10003u);
    // A longer file is cut at the limit without an error.
    EXPECT_EQ(*files::readFile(path, 5), "xxxxx");
    writeBytes(path, "");
    EXPECT_EQ(*files::readFile(path, 5), "");
}

// What is not a regular file is refused at once, a FIFO without a writer
// included (opening it for reading would otherwise wait for one).
TEST(RegularFile, RefusesWhatIsNoRegularFileWithoutWaiting) {
    testsupport::TempFolder dir;
    ASSERT_EQ(::mkfifo((dir / "fifo").c_str(), 0600), 0);
    std::filesystem::create_directory(dir / "folder");
    const struct {
        std::string name;
        std::string error;
    } cases[] = {
        {"fifo", "Cannot read " + (dir / "fifo").string() + ": not a regular file"},
        {"folder", "Cannot read " + (dir / "folder").string() + ": Is a directory"},
    };
    for (const auto& c : cases) {
        // The exception is caught by hand because its exact text is compared, and a missing one is
        // reported without ending the loop.
        try {
            files::readFile((dir / c.name).string(), 100);
            ADD_FAILURE() << c.name << " was read";
        } catch (const ui::Error& e) {
            EXPECT_EQ(std::string(e.what()), c.error);
        }
    }
}

// The two reads differ in a link as the last part of the path: one opens its target, the other
// throws.
TEST(RegularFile, TheNoLinkReadRefusesALinkThatThePlainReadFollows) {
    testsupport::TempFolder dir;
    writeBytes(dir / "target", "bytes");
    std::filesystem::create_symlink(dir / "target", dir / "link");
    EXPECT_EQ(*files::readFile((dir / "link").string(), 100), "bytes");
    EXPECT_EQ(*files::readFileNoLink((dir / "target").string(), 100), "bytes");
    EXPECT_THROW(files::readFileNoLink((dir / "link").string(), 100), ui::Error);
    // A missing name is still no error here, only a link is.
    EXPECT_EQ(files::readFileNoLink((dir / "missing").string(), 100), std::nullopt);
}

}  // namespace
