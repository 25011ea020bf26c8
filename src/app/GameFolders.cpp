// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#include "app/GameFolders.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>

#include "app/InstallFolders.h"
#include "sound/LoadGameSounds.h"

namespace app {

namespace fs = std::filesystem;

namespace {

// An empty folder must be refused first: joined with the library's relative name it would give
// that name alone, and so test the current folder. Any file system error counts as no library
// here, without an exception.
bool holdsLibrary(const fs::path& folder) {
    std::error_code ec;
    return !folder.empty() && fs::is_regular_file(folder / sound::kGameLibraryFile, ec);
}

}  // namespace

GameFolders findGameFolders(const FolderSearch& search) {
    // The empty work folder tells settleGameFolders not to move, so the relative library name
    // stays valid.
    if (holdsLibrary(search.current)) return {sound::kGameLibraryFile, {}};
    // A library beside the executable wins over the installed one. The folder is kept in the
    // result because settleGameFolders changes the current folder before the file is read.
    for (const fs::path& folder : {search.program, search.data})
        if (holdsLibrary(folder)) return {folder / sound::kGameLibraryFile, search.player};
    return {sound::kGameLibraryFile, {}};
}

// Works on the path text alone, so the folders need not exist.
fs::path installedDataFolder(const fs::path& program, std::string_view prefix, std::string_view bindir,
                             std::string_view gamedatadir) {
    const fs::path data(gamedatadir);
    const fs::path bin(bindir);
    if (data.is_absolute()) return data.lexically_normal();
    // With an absolute bindir, or an unknown executable folder, there is no known way from the
    // executable to the prefix, so the configured prefix is used.
    if (bin.is_absolute() || program.empty()) return (fs::path(prefix) / data).lexically_normal();
    // Both below the prefix: from the executable's folder up to the prefix,
    // then down to the data.
    const fs::path fromBin = (fs::path("/") / data).lexically_relative(fs::path("/") / bin);
    // With program /opt/nd/bin, bindir "bin" and gamedatadir "share/nightdropper", fromBin is
    // ../share/nightdropper and the result /opt/nd/share/nightdropper.
    return (program / fromBin).lexically_normal();
}

fs::path xdgBaseFolder(const char* variable, const char* underHome) {
    // A relative folder is ignored, as the base-directory rules say: it
    // would depend on the folder the game was started from.
    const char* base = std::getenv(variable);
    // Unset, empty and relative values are treated alike, and the search goes on to HOME.
    if (base && *base && fs::path(base).is_absolute()) return base;
    const char* home = std::getenv("HOME");
    if (home && *home && fs::path(home).is_absolute()) return fs::path(home) / underHome;
    return {};
}

fs::path playerFolder() {
    const fs::path base = xdgBaseFolder("XDG_DATA_HOME", ".local/share");
    // An empty base is passed on as it is; appending to it would give a relative "nightdropper" in
    // the current folder.
    return base.empty() ? base : base / "nightdropper";
}

fs::path cacheFolder() {
    const fs::path base = xdgBaseFolder("XDG_CACHE_HOME", ".cache");
    return base.empty() ? base : base / "nightdropper";
}

namespace {

fs::path thisProgramsFolder() {
    std::error_code ec;
    // Linux's link to the running executable, which does not depend on how the program was called.
    const fs::path executable = fs::read_symlink("/proc/self/exe", ec);
    return ec ? fs::path() : executable.parent_path();
}

}  // namespace

fs::path thisProgramsDataFolder() {
    const InstallFolders configured = configuredInstallFolders();
    return installedDataFolder(thisProgramsFolder(), configured.prefix, configured.bindir, configured.gamedatadir);
}

FolderSearch thisProgramsSearch() {
    std::error_code ec;
    FolderSearch search;
    search.current = fs::current_path(ec);
    search.program = thisProgramsFolder();
    search.data = thisProgramsDataFolder();
    search.player = playerFolder();
    return search;
}

// Folders that exist already keep their permissions; 0700 is for the ones made here.
std::error_code makePrivateFolders(const fs::path& folder) {
    fs::path partial;
    for (const fs::path& part : folder) {
        partial /= part;
        // EEXIST is the normal case for the upper folders, beginning with "/". A plain file in the
        // way gives it too, which is why the whole path is tested after the loop.
        if (::mkdir(partial.c_str(), 0700) != 0 && errno != EEXIST) return {errno, std::generic_category()};
    }
    std::error_code ec;
    if (!fs::is_directory(folder, ec) && !ec) ec = std::make_error_code(std::errc::not_a_directory);
    return ec;
}

std::string settleGameFolders() {
    const GameFolders folders = findGameFolders(thisProgramsSearch());
    if (!folders.work.empty()) {
        std::error_code ec = makePrivateFolders(folders.work);
        // From here on relative file names are looked up in the player's folder. It is entered
        // only once it is known to exist.
        if (!ec) fs::current_path(folders.work, ec);
        if (ec)
            std::fprintf(stderr, "Nightdropper: cannot work in %s (%s); the high scores stay in the current folder\n",
                         folders.work.c_str(), ec.message().c_str());
    }
    return folders.library.string();
}

}  // namespace app
