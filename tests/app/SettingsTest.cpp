// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#include "app/Settings.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <fstream>
#include <iterator>
#include <optional>
#include <string>

#include "../support/TempFolder.h"

namespace {

std::string readAll(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void writeAll(const std::filesystem::path& p, const std::string& text) {
    std::ofstream(p, std::ios::binary) << text;
}

// Sets an environment variable for the life of a test, or unsets it.
class EnvVar {
public:
    EnvVar(const char* name, const char* value) : name_(name) {
        if (const char* old = ::getenv(name)) old_ = old;
        if (value) ::setenv(name, value, 1);
        else ::unsetenv(name);
    }
    ~EnvVar() {
        if (old_) ::setenv(name_, old_->c_str(), 1);
        else ::unsetenv(name_);
    }

private:
    const char* name_;
    std::optional<std::string> old_;
};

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
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(dir.path())) ++files;
    EXPECT_EQ(files, 1);
}

TEST(Settings, BadValuesGiveTheDefault) {
    testsupport::TempFolder dir;
    const auto file = dir / "settings.ini";
    writeAll(file, "a=12x\nb=99\nc=\nd=maybe\ne=On\nf=7\nf=8\nnonsense line\n=5\n");
    const auto s = app::Settings::load(file);
    struct Case { const char* key; int want; };
    for (const Case c : {Case{"a", -1}, {"b", -1}, {"c", -1}, {"missing", -1}, {"f", 8}})
        EXPECT_EQ(s.getInt(c.key, -1, 0, 50), c.want) << c.key;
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
    s.set("name", "two\nlines");
    s.set("bad=key", "x");
    ASSERT_TRUE(s.save());
    EXPECT_EQ(readAll(file), "name=two\n");
}

TEST(Settings, DefaultPathFollowsTheBaseDirectoryRules) {
    {
        EnvVar xdg("XDG_CONFIG_HOME", "/cfg");
        EnvVar home("HOME", "/home/p");
        EXPECT_EQ(app::Settings::defaultPath(), "/cfg/nightdropper/settings.ini");
    }
    for (const char* xdgValue : {static_cast<const char*>(nullptr), "", "relative/dir"}) {
        EnvVar xdg("XDG_CONFIG_HOME", xdgValue);
        EnvVar home("HOME", "/home/p");
        EXPECT_EQ(app::Settings::defaultPath(), "/home/p/.config/nightdropper/settings.ini");
    }
    EnvVar xdg("XDG_CONFIG_HOME", nullptr);
    EnvVar home("HOME", nullptr);
    EXPECT_TRUE(app::Settings::defaultPath().empty());
}

}  // namespace
