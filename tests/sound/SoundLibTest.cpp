// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

// Loading libraries from files, reloading them, and copying tables.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "../support/TempFolder.h"
#include "../support/Watchdog.h"
#include "ErrorOf.h"
#include "LibraryBytes.h"
#include "sound/MemoryStream.h"
#include "sound/SoundLib.h"
#include "ui/Error.h"

namespace sound {
namespace {

using test::errorOf;
using test::LibraryBytes;

// Checks a sound library against real files in a temporary folder, then checks table copying in
// memory. The file tests write bytes with a builder, load them, and look at three things together:
// the error text, the number of sounds left and whether a file name is still remembered. A file
// that can't be opened leaves the old table in place, while one that breaks during reading empties
// it; both lose the name, so a later reload is refused. The copy tests start from one table of two
// sounds and compare headers, contents and sample pointers.
std::vector<std::uint8_t> oneSound(std::uint8_t value, std::size_t size) {
    return LibraryBytes()
        .head("SL10", 1)
        .pcm(1, 22050, 8, "One", 0, 0, std::vector<std::uint8_t>(size, value))
        .bytes();
}

// Gives each test its own folder, so the fixed names such as snd.sdl can't collide between tests.
class LibraryFile : public testing::Test {
protected:
    std::string write(const std::string& name, const std::vector<std::uint8_t>& bytes) {
        const auto path = (dir_ / name).string();
        test::writeFile(path, bytes);
        return path;
    }
    std::string missing() const { return (dir_ / "no such file.sdl").string(); }

    testsupport::TempFolder folder_{"nd-sound-lib"};
    // Must stay below folder_: members are initialised in declaration order, and this one reads
    // the folder's path.
    std::filesystem::path dir_ = folder_.path();
};

TEST_F(LibraryFile, LoadsAndRemembersTheFileName) {
    SoundLib lib;
    const auto path = write("snd.sdl", oneSound(9, 3));
    lib.LoadFromFile(path);
    EXPECT_TRUE(lib.HasFile());
    EXPECT_EQ(lib.FileName(), path);
    EXPECT_EQ(*lib.Sounds().GetSound(0).Data, std::vector<std::uint8_t>(3, 9));
}

// The good load comes first so that there is a table to keep and a name to lose. Afterwards the
// one sound is still there, but Reload refuses to go back to snd.sdl.
TEST_F(LibraryFile, MissingFileNamesItselfAndLeavesTheTableAsItWas) {
    SoundLib lib;
    lib.LoadFromFile(write("snd.sdl", oneSound(9, 3)));
    EXPECT_EQ(errorOf([&] { lib.LoadFromFile(missing()); }), "Cannot open file " + missing());
    EXPECT_EQ(lib.Sounds().FCount(), 1);
    EXPECT_FALSE(lib.HasFile());
    EXPECT_EQ(errorOf([&] { lib.Reload(); }), "LoadFromFile must be called first");
}

// Only a regular file is read, and opening one never waits: a FIFO with no
// writer, a device or a folder fails at once like a missing file.
TEST_F(LibraryFile, WhatIsNoRegularFileFailsAtOnceLikeAMissingFile) {
    const std::string fifo = (dir_ / "fifo.sdl").string();
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
    const std::string device = (dir_ / "device.sdl").string();
    // The link is followed to a device that never reaches an end, so reading it like a file would
    // not finish.
    std::filesystem::create_symlink("/dev/zero", device);
    for (const std::string& path : {fifo, device, dir_.string()}) {
        SCOPED_TRACE(path);
        SoundLib lib;
        lib.LoadFromFile(write("snd.sdl", oneSound(9, 3)));
        // Started before the load that could block: a plain open of a FIFO for reading waits until
        // a writer appears.
        testsupport::Watchdog dog(10);
        EXPECT_EQ(errorOf([&] { lib.LoadFromFile(path); }), "Cannot open file " + path);
        EXPECT_EQ(lib.Sounds().FCount(), 1) << "the table stays as it was";
        EXPECT_FALSE(lib.HasFile());
    }
}

TEST_F(LibraryFile, BrokenFileEmptiesTheTableAndForgetsTheName) {
    SoundLib lib;
    lib.LoadFromFile(write("good.sdl", oneSound(9, 3)));
    // The head promises four sounds and nothing follows, so the file opens and the failure comes
    // while reading. That is the difference from a missing file, and why the table ends up empty
    // here.
    const auto bad = write("bad.sdl", LibraryBytes().head("SL10", 4).bytes());
    EXPECT_EQ(errorOf([&] { lib.LoadFromFile(bad); }), "Stream read error");
    EXPECT_EQ(lib.Sounds().FCount(), 0);
    EXPECT_FALSE(lib.HasFile());
    EXPECT_EQ(errorOf([&] { lib.Reload(); }), "LoadFromFile must be called first");
}

TEST_F(LibraryFile, FileClaimingMoreDataThanItHoldsFailsWithoutAllocatingIt) {
    SoundLib lib;
    // The header claims 2147483647 bytes of samples but only 100 follow. The expected message is
    // the one for a stream that ends early, the same as for any short file.
    const auto path = write("huge.sdl", LibraryBytes().head("SL10", 1).header("Big", INT32_MAX).fill(100, 0).bytes());
    EXPECT_EQ(errorOf([&] { lib.LoadFromFile(path); }), "Stream read error");
    EXPECT_EQ(lib.Sounds().FCount(), 0);
}

TEST_F(LibraryFile, ReloadReadsTheFileAgain) {
    SoundLib lib;
    const auto path = write("snd.sdl", oneSound(1, 2));
    lib.LoadFromFile(path);
    // Clearing the table does not forget the file name, so Reload still works. The rewritten file
    // differs in both value and length (two bytes of 1 become four of 5), which rules out a
    // leftover of the first load.
    lib.Sounds().Clear();
    write("snd.sdl", oneSound(5, 4));
    lib.Reload();
    EXPECT_EQ(*lib.Sounds().GetSound(0).Data, std::vector<std::uint8_t>(4, 5));
    EXPECT_EQ(lib.FileName(), path);
}

TEST(SoundLibReload, WithoutAnyLoadFails) {
    SoundLib lib;
    EXPECT_FALSE(lib.HasFile());
    EXPECT_EQ(errorOf([&] { lib.Reload(); }), "LoadFromFile must be called first");
}

class TableCopy : public testing::Test {
protected:
    void SetUp() override {
        // The two sounds differ in every header field, so a copy that mixed up entries or fields
        // would show.
        const auto bytes = LibraryBytes()
                               .head("sl10", 2)
                               .pcm(1, 11025, 8, "A", 10, -20, {1, 2, 3})
                               .pcm(2, 22050, 16, "B", -30, -40, {4, 5, 6, 7})
                               .bytes();
        // Both the bytes and the stream are gone when SetUp returns, so the table has to hold its
        // own samples by the time a test uses it.
        MemoryStream in(bytes);
        source.LoadFromStream(in);
    }
    SoundTable source;
};

TEST_F(TableCopy, AssignToMakesADeepCopyWithTheSameSignature) {
    SoundTable dest;
    source.AssignTo(dest);
    ASSERT_EQ(dest.FCount(), 2);
    EXPECT_EQ(dest.FSignature(), source.FSignature());
    for (int i = 0; i < 2; ++i) {
        const SoundEntry a = source.GetSound(i);
        const SoundEntry b = dest.GetSound(i);
        EXPECT_EQ(a.header(), b.header());
        EXPECT_EQ(*a.Data, *b.Data);
        EXPECT_NE(a.Data.get(), b.Data.get()) << "each table owns its own samples";
    }
    // Emptying the source afterwards shows that the copy does not lean on it.
    source.Clear();
    EXPECT_EQ(*dest.GetSound(1).Data, (std::vector<std::uint8_t>{4, 5, 6, 7}));
}

TEST_F(TableCopy, AssigningAnEmptyTableClearsTheTarget) {
    SoundTable empty;
    // The argument is the target: the two sounds of source are replaced by none.
    empty.AssignTo(source);
    EXPECT_EQ(source.FCount(), 0);
}

TEST_F(TableCopy, AssigningToItselfKeepsTheSounds) {
    // A copy that cleared its target before reading would lose both sounds here.
    source.AssignTo(source);
    EXPECT_EQ(source.FCount(), 2);
}

TEST_F(TableCopy, GetSoundSharesTheTablesSamples) {
    // Equal pointers from two calls mean that fetching an entry does not duplicate its samples.
    EXPECT_EQ(source.GetSound(1).Data.get(), source.GetSound(1).Data.get());
    // With two sounds the valid indices are 0 and 1, so 2 is the first one past the end.
    for (int bad : {-1, 2, INT32_MAX}) {
        EXPECT_THROW((void)source.GetSound(bad), ui::Error) << bad;
    }
}

TEST_F(TableCopy, SetSoundsOfALibraryCopiesTheTable) {
    SoundLib lib;
    lib.SetSounds(source);
    EXPECT_EQ(lib.Sounds().FCount(), 2);
    EXPECT_FALSE(lib.HasFile());
}

}  // namespace
}  // namespace sound
