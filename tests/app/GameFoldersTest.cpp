// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>

#include "../support/TempFolder.h"
#include "app/GameFolders.h"

namespace {

namespace fs = std::filesystem;
using app::FolderSearch;
using app::GameFolders;

// Checks where the game finds its library and where it keeps the player's files, on folders built
// under a temporary root and on environment variables set for one case at a time. putLibrary makes
// a folder look like one that holds the game, and Places gives the search its four candidate
// folders. The tests of installedDataFolder compare paths alone, and the last test looks at
// folders really made and their permissions.
void putLibrary(const fs::path& folder) {
    fs::create_directories(folder / "dat");
    // The stream is a temporary, so the file is written and closed by the end of the statement,
    // before a search looks for it.
    std::ofstream(folder / "dat" / "snd.sdl") << "library";
}

struct Places {
    // Declared before the paths because they are built from it, and members are initialised in
    // this order.
    testsupport::TempFolder root{"nd-folders"};
    fs::path current = root / "current", program = root / "bin", data = root / "share" / "nightdropper",
             player = root / "player";
    Places() {
        // The player's folder is left out on purpose of this list: the search names it as the work
        // folder without its being there.
        for (const fs::path& p : {current, program, data}) fs::create_directories(p);
    }
    FolderSearch search() const { return {current, program, data, player}; }
};

// With a library in all three places the current folder wins. The path stays relative and the work
// folder empty, which stands for staying where the game was started.
TEST(GameFolders, ALibraryInTheCurrentFolderKeepsTheGameThere) {
    Places p;
    putLibrary(p.current);
    putLibrary(p.program);
    putLibrary(p.data);
    const GameFolders f = app::findGameFolders(p.search());
    EXPECT_EQ(f.library, "dat/snd.sdl");
    EXPECT_TRUE(f.work.empty());
}

TEST(GameFolders, ElseTheLibraryBesideTheProgramThenTheDataFolderAndThePlayersFolder) {
    Places p;
    putLibrary(p.data);
    GameFolders f = app::findGameFolders(p.search());
    EXPECT_EQ(f.library, p.data / "dat/snd.sdl");
    EXPECT_EQ(f.work, p.player);

    // Added while the one in the data folder is still there, so this shows the order of the two
    // and not just that both are found.
    putLibrary(p.program);
    f = app::findGameFolders(p.search());
    EXPECT_EQ(f.library, p.program / "dat/snd.sdl");
    EXPECT_EQ(f.work, p.player);
}

TEST(GameFolders, NoLibraryAnywhereOrOnlySomethingThatIsNoFileStaysAndReadsTheUsualPlace) {
    Places p;
    fs::create_directories(p.data / "dat" / "snd.sdl");  // a folder of that name
    // A pipe where the dat folder would be: nothing can lie below it, and opening it for reading
    // would wait for a writer.
    ASSERT_EQ(::mkfifo((p.program / "dat").c_str(), 0600), 0);
    const GameFolders f = app::findGameFolders(p.search());
    // The fallback is the same relative path as for a library in the current folder.
    EXPECT_EQ(f.library, "dat/snd.sdl");
    EXPECT_TRUE(f.work.empty());
    // Unknown places are skipped.
    EXPECT_EQ(app::findGameFolders({}).library, "dat/snd.sdl");
}

// The configured program folder is taken off the end of the real one, and the data folder is put
// on what is left: /x/usr/lib/nd/bin without lib/nd/bin is /x/usr, which gives
// /x/usr/share/nightdropper. The configured prefix counts only where that cannot be done.
TEST(GameFolders, TheInstalledDataFolderFromTheConfiguredInstallFolders) {
    const struct {
        const char* program;
        const char* prefix;
        const char* bindir;
        const char* gamedatadir;
        const char* data;
    } cases[] = {
        // Below the prefix: found from wherever the installation lies.
        {"/opt/nd/bin", "/usr/local", "bin", "share/nightdropper", "/opt/nd/share/nightdropper"},
        {"/home/a/.local/bin", "/usr", "bin", "share/nightdropper", "/home/a/.local/share/nightdropper"},
        {"/usr/games", "/usr", "games", "share/games/nightdropper", "/usr/share/games/nightdropper"},
        {"/pkg/usr/games", "/usr", "games", "share/games/nightdropper", "/pkg/usr/share/games/nightdropper"},
        {"/x/usr/lib/nd/bin", "/usr", "lib/nd/bin", "share/nightdropper", "/x/usr/share/nightdropper"},
        {"/opt/nd/bin", "/usr", "bin", "lib/nightdropper/data", "/opt/nd/lib/nightdropper/data"},
        // Absolute: as configured.
        {"/opt/nd/bin", "/usr", "bin", "/srv/data/nightdropper", "/srv/data/nightdropper"},
        {"/opt/nd/bin", "/usr", "/usr/games", "/usr/share/games/nightdropper", "/usr/share/games/nightdropper"},
        // An absolute program folder with a relative data folder: below the prefix.
        {"/usr/bin", "/usr", "/usr/bin", "share/nightdropper", "/usr/share/nightdropper"},
        // The executable's folder unknown.
        {"", "/usr/local", "bin", "share/nightdropper", "/usr/local/share/nightdropper"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(app::installedDataFolder(c.program, c.prefix, c.bindir, c.gamedatadir), fs::path(c.data))
            << c.program << " " << c.bindir << " " << c.gamedatadir;
}

// Sets or unsets an environment variable for the length of a scope, then puts back what was there.
// An optional keeps a variable that was unset apart from one that was empty. Copying is ruled out,
// as each copy would restore the variable again.
class Environment {
public:
    Environment(const char* name, const char* value) : name_(name) {
        // Copied into a string before the change, since the pointer from getenv may not outlast
        // setenv.
        if (const char* old = std::getenv(name)) old_ = old;
        value ? ::setenv(name, value, 1) : ::unsetenv(name);
    }
    ~Environment() { old_ ? ::setenv(name_, old_->c_str(), 1) : ::unsetenv(name_); }
    Environment(const Environment&) = delete;
    Environment& operator=(const Environment&) = delete;

private:
    // Only the pointer is kept, so the name has to outlive the object; the tests pass literals.
    const char* name_;
    std::optional<std::string> old_;
};

// An empty or relative XDG_DATA_HOME counts as unset and HOME takes over. If HOME is missing or
// relative too, the answer is an empty path and not a folder below the current one.
TEST(GameFolders, ThePlayersFolderFollowsXdgDataHomeThenHome) {
    const struct {
        const char* xdg;
        const char* home;
        const char* folder;
    } cases[] = {
        {"/d/data", "/home/a", "/d/data/nightdropper"},
        {nullptr, "/home/a", "/home/a/.local/share/nightdropper"},
        {"", "/home/a", "/home/a/.local/share/nightdropper"},
        {"relative/data", "/home/a", "/home/a/.local/share/nightdropper"},
        {nullptr, nullptr, ""},
        {nullptr, "relative", ""},
    };
    for (const auto& c : cases) {
        // Both guards end with each round, so no case sees the values of the one before.
        Environment xdg("XDG_DATA_HOME", c.xdg);
        Environment home("HOME", c.home);
        EXPECT_EQ(app::playerFolder(), fs::path(c.folder)) << (c.xdg ? c.xdg : "(unset)");
    }
}

// The same rules as for the player's folder, with .cache below HOME; a relative XDG_CACHE_HOME
// without HOME leaves nothing to use.
TEST(GameFolders, TheCacheFolderFollowsXdgCacheHomeThenHome) {
    const struct {
        const char* xdg;
        const char* home;
        const char* folder;
    } cases[] = {
        {"/c/cache", "/home/a", "/c/cache/nightdropper"},
        {nullptr, "/home/a", "/home/a/.cache/nightdropper"},
        {"", "/home/a", "/home/a/.cache/nightdropper"},
        {"relative/cache", "/home/a", "/home/a/.cache/nightdropper"},
        {"relative/cache", nullptr, ""},
        {nullptr, "relative", ""},
    };
    for (const auto& c : cases) {
        Environment xdg("XDG_CACHE_HOME", c.xdg);
        Environment home("HOME", c.home);
        EXPECT_EQ(app::cacheFolder(), fs::path(c.folder)) << (c.xdg ? c.xdg : "(unset)");
    }
}

TEST(GameFolders, ThePlayersFolderIsMadeWithItsParentsPrivateToThePlayer) {
    testsupport::TempFolder root("nd-folders");
    const fs::path folder = root / "a" / "b" / "nightdropper";
    // A false result means success here, a true one an error.
    EXPECT_FALSE(app::makePrivateFolders(folder));
    EXPECT_TRUE(fs::is_directory(folder));
    // The parents made on the way are checked as well: each must have exactly 0700, with nothing
    // for group or others.
    for (const fs::path& p : {root / "a", root / "a" / "b", folder})
        EXPECT_EQ(fs::status(p).permissions() & fs::perms::all, fs::perms::owner_all) << p;
    // Again: nothing to do.
    EXPECT_FALSE(app::makePrivateFolders(folder));
    // A file in the way.
    std::ofstream(root / "file") << "x";
    // First a file stands where a parent should be, then at the very place of the folder: that
    // something exists there is not enough, it has to be a folder.
    EXPECT_TRUE(app::makePrivateFolders(root / "file" / "nightdropper"));
    EXPECT_TRUE(app::makePrivateFolders(root / "file"));
}

}  // namespace
