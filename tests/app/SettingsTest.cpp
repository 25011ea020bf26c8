// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#include "app/Settings.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <fstream>
#include <iterator>
#include <optional>
#include <string>

#include "../support/TempFolder.h"

namespace {

// Binary mode keeps line endings as they are on disk, so the tests can compare exact bytes.
std::string readAll(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// The unnamed stream is closed at the end of the statement, so the file is complete before the
// caller loads it.
void writeAll(const std::filesystem::path& p, const std::string& text) {
    std::ofstream(p, std::ios::binary) << text;
}

// Sets an environment variable for the life of a test, or unsets it.
class EnvVar {
public:
    // The old value is copied into a string because the pointer from getenv may not survive the
    // setenv that follows. Only the pointer to the name is kept, so the name must outlive the
    // object; the tests pass literals.
    EnvVar(const char* name, const char* value) : name_(name) {
        if (const char* old = ::getenv(name)) old_ = old;
        if (value) ::setenv(name, value, 1);
        else ::unsetenv(name);
    }
    // A variable that was not set before is unset again, not left as an empty string.
    ~EnvVar() {
        if (old_) ::setenv(name_, old_->c_str(), 1);
        else ::unsetenv(name_);
    }

private:
    const char* name_;
    std::optional<std::string> old_;
};

// The first line's CRLF comes back as a plain LF, volume changes on the line where it stood, and
// the new key muted goes at the end, after the blank line.
TEST(Settings, RoundTripKeepsUnknownLinesAndUpdatesInPlace) {
    testsupport::TempFolder dir;
    const auto file = dir / "settings.ini";
    writeAll(file, "# made by hand\r\nfuture.key = kept as it is\nvolume=-6\n\n");
    auto s = app::Settings::load(file);
    EXPECT_EQ(s.getInt("volume", 0, -30, 0), -6);
    s.setInt("volume", -9);
    s.setBool("muted", true);
    ASSERT_TRUE(s.save());
    EXPECT_EQ(readAll(file), "# made by hand\nfuture.key = kept as it is\nvolume=-9\n\nmuted=1\n");

    const auto again = app::Settings::load(file);
    EXPECT_EQ(again.get("future.key"), "kept as it is");
    EXPECT_EQ(again.getInt("volume", 0, -30, 0), -9);
    EXPECT_TRUE(again.getBool("muted", false));
    // No temporary file is left beside it.
    int files = 0;
    // Counts every entry in the folder, so a leftover of the save would make it 2.
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(dir.path())) ++files;
    EXPECT_EQ(files, 1);
}

TEST(Settings, BadValuesGiveTheDefault) {
    testsupport::TempFolder dir;
    const auto file = dir / "settings.ini";
    writeAll(file, "a=12x\nb=99\nc=\nd=maybe\ne=On\nf=7\nf=8\nnonsense line\n=5\n");
    const auto s = app::Settings::load(file);
    struct Case { const char* key; int want; };
    // The default, -1, lies outside the accepted range 0 to 50, so it cannot be mistaken for a
    // value from the file. 12x has trailing text, 99 is above the range and c is empty; of the two
    // lines for f the later one, 8, wins.
    for (const Case c : {Case{"a", -1}, {"b", -1}, {"c", -1}, {"missing", -1}, {"f", 8}})
        EXPECT_EQ(s.getInt(c.key, -1, 0, 50), c.want) << c.key;
    // Asked with both defaults, to show that an unknown word yields the caller's default and not a
    // fixed answer.
    EXPECT_TRUE(s.getBool("d", true));
    EXPECT_FALSE(s.getBool("d", false));
    EXPECT_TRUE(s.getBool("e", false));
}

TEST(Settings, MissingOrUnreadableFileIsNoError) {
    testsupport::TempFolder dir;
    // A folder where the file should be: nothing reads, nothing can be written.
    std::filesystem::create_directory(dir / "settings.ini");
    for (const auto& file : {dir / "absent.ini", dir / "settings.ini"}) {
        auto s = app::Settings::load(file);
        EXPECT_FALSE(s.get("volume")) << file;
    }
    auto blocked = app::Settings::load(dir / "settings.ini");
    blocked.setInt("volume", -3);
    // Changing a value succeeds in memory; only the save reports the failure, and the folder in
    // the way must survive it.
    EXPECT_FALSE(blocked.save());
    EXPECT_TRUE(std::filesystem::is_directory(dir / "settings.ini"));
    // Without a file the settings live in memory only.
    app::Settings memory;
    memory.setInt("volume", -3);
    EXPECT_EQ(memory.getInt("volume", 0, -30, 0), -3);
    EXPECT_FALSE(memory.save());
}

TEST(Settings, SaveMakesTheFolderAndKeepsValuesOnOneLine) {
    testsupport::TempFolder dir;
    const auto file = dir / "config" / "nightdropper" / "settings.ini";
    auto s = app::Settings::load(file);
    // The value is cut at its line break, leaving "two", since the rest would otherwise become a
    // line of its own in the file.
    s.set("name", "two\nlines");
    // A key with an equals sign is not stored: written out as bad=key=x, it would no longer show
    // where the key ends.
    s.set("bad=key", "x");
    ASSERT_TRUE(s.save());
    EXPECT_EQ(readAll(file), "name=two\n");
}

TEST(Settings, TheFoldersASaveMakesArePrivateToThePlayer) {
    testsupport::TempFolder dir;
    const auto file = dir / "config" / "nightdropper" / "settings.ini";
    auto s = app::Settings::load(file);
    s.set("a", "1");
    ASSERT_TRUE(s.save());
    // Both levels are checked, as the save has to create the outer folder as well as the inner
    // one.
    for (const auto& folder : {dir / "config", dir / "config" / "nightdropper"}) {
        struct stat info {};
        ASSERT_EQ(::stat(folder.c_str(), &info), 0);
        // The mask 07777 takes in the set-user, set-group and sticky bits too, so the mode must be
        // exactly 0700.
        EXPECT_EQ(info.st_mode & 07777, 0700u) << folder;
    }
}

// Unknown lines are kept as they stand, however many: a file of nearly
// 1 MiB is read whole and written back whole; one of 2 MiB is read for its
// first 1 MiB of lines, said so once, and never written over.
TEST(Settings, ALargeFileIsKeptWhole) {
    testsupport::TempFolder dir;
    const auto file = dir / "settings.ini";
    // Each filler line carries the text's length so far, which makes it unique: a lost, repeated
    // or moved line would show in the comparison. 900 * 1024 is 921,600 bytes, under the limit of
    // 1,048,576.
    std::string filler;
    while (filler.size() < 900 * 1024) filler += "# a comment line that someone keeps " + std::to_string(filler.size()) + "\n";
    writeAll(file, "volume=3\n" + filler + "last=kept\n");
    {
        // Capture has to start before the load, since that is when the notice about an oversized
        // file is printed.
        testing::internal::CaptureStderr();
        auto s = app::Settings::load(file);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
        EXPECT_EQ(s.get("last"), "kept");
        s.setInt("volume", 4);
        ASSERT_TRUE(s.save());
        EXPECT_EQ(readAll(file), "volume=4\n" + filler + "last=kept\n");
    }
    std::string big = "volume=3\n";
    while (big.size() < (2u << 20)) big += "# a comment line that someone keeps " + std::to_string(big.size()) + "\n";
    // This key comes after more than 2 MiB of text, well beyond the part that is read.
    big += "last=kept\n";
    writeAll(file, big);
    testing::internal::CaptureStderr();
    auto s = app::Settings::load(file);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(said, "Nightdropper: " + file.string() +
                        " is larger than 1 MiB; its first 1 MiB is read and the file is never written, so this "
                        "run's settings are kept in memory only\n");
    EXPECT_EQ(s.getInt("volume", 0, 0, 10), 3);
    EXPECT_EQ(s.get("last"), std::nullopt) << "past the first 1 MiB";
    s.setInt("volume", 5);
    testing::internal::CaptureStderr();
    EXPECT_FALSE(s.save());
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << "said once, when read";
    EXPECT_EQ(s.getInt("volume", 0, 0, 10), 5) << "kept in memory";
    // The bytes on disk still hold volume=3 and the last key, though memory now says 5; writing
    // back the part that was read would have cut the file short.
    EXPECT_EQ(readAll(file), big);
}

TEST(Settings, ASettingsFileThatIsALinkStaysALink) {
    testsupport::TempFolder dir;
    testsupport::TempFolder dotfiles("nd-dotfiles");
    writeAll(dotfiles / "settings.ini", "# mine\nvolume=2\n");
    // The link and its target are in different folders. A save that replaced the path it was given
    // would leave a regular file here and the old volume in the target.
    std::filesystem::create_symlink(dotfiles / "settings.ini", dir / "settings.ini");
    auto s = app::Settings::load(dir / "settings.ini");
    s.setInt("volume", 7);
    ASSERT_TRUE(s.save());
    EXPECT_TRUE(std::filesystem::is_symlink(dir / "settings.ini"));
    EXPECT_EQ(readAll(dotfiles / "settings.ini"), "# mine\nvolume=7\n");
}

TEST(Settings, DefaultPathFollowsTheBaseDirectoryRules) {
    {
        EnvVar xdg("XDG_CONFIG_HOME", "/cfg");
        EnvVar home("HOME", "/home/p");
        EXPECT_EQ(app::Settings::defaultPath(), "/cfg/nightdropper/settings.ini");
    }
    // Unset, empty and relative values all count as no value, so the path falls back to .config
    // under HOME. The cast gives the list's null element the same type as the strings, which the
    // loop needs to deduce one type.
    for (const char* xdgValue : {static_cast<const char*>(nullptr), "", "relative/dir"}) {
        EnvVar xdg("XDG_CONFIG_HOME", xdgValue);
        EnvVar home("HOME", "/home/p");
        EXPECT_EQ(app::Settings::defaultPath(), "/home/p/.config/nightdropper/settings.ini");
    }
    // With neither variable there is no place for the file, and the empty path says so.
    EnvVar xdg("XDG_CONFIG_HOME", nullptr);
    EnvVar home("HOME", nullptr);
    EXPECT_TRUE(app::Settings::defaultPath().empty());
}

}  // namespace
