// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#include "app/GameFolders.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>

#include "sound/LoadGameSounds.h"

// The install folders this build was configured with (GNUInstallDirs):
// each relative to the prefix, or absolute.
#ifndef ND_INSTALL_PREFIX
#define ND_INSTALL_PREFIX "/usr/local"
#endif
#ifndef ND_INSTALL_BINDIR
#define ND_INSTALL_BINDIR "bin"
#endif
#ifndef ND_INSTALL_DATADIR
#define ND_INSTALL_DATADIR "share"
#endif

namespace app {

namespace fs = std::filesystem;

namespace {

bool holdsLibrary(const fs::path& folder) {
    std::error_code ec;
    return !folder.empty() && fs::is_regular_file(folder / sound::kGameLibraryFile, ec);
}

}  // namespace

GameFolders findGameFolders(const FolderSearch& search) {
    if (holdsLibrary(search.current)) return {sound::kGameLibraryFile, {}};
    for (const fs::path& folder : {search.program, search.data})
        if (holdsLibrary(folder)) return {folder / sound::kGameLibraryFile, search.player};
    return {sound::kGameLibraryFile, {}};
}

fs::path installedDataFolder(const fs::path& program, std::string_view prefix, std::string_view bindir,
                             std::string_view datadir) {
    const fs::path data(datadir);
    const fs::path bin(bindir);
    if (data.is_absolute()) return (data / "nightdropper").lexically_normal();
    if (bin.is_absolute() || program.empty()) return (fs::path(prefix) / data / "nightdropper").lexically_normal();
    // Both below the prefix: from the executable's folder up to the prefix,
    // then down to the data.
    const fs::path fromBin = (fs::path("/") / data).lexically_relative(fs::path("/") / bin);
    return (program / fromBin / "nightdropper").lexically_normal();
}

fs::path playerFolder() {
    // A relative XDG_DATA_HOME is ignored, as the base-directory rules say.
    const char* data = std::getenv("XDG_DATA_HOME");
    if (data && *data && fs::path(data).is_absolute()) return fs::path(data) / "nightdropper";
    const char* home = std::getenv("HOME");
    if (home && *home && fs::path(home).is_absolute()) return fs::path(home) / ".local" / "share" / "nightdropper";
    return {};
}

FolderSearch thisProgramsSearch() {
    std::error_code ec;
    FolderSearch search;
    search.current = fs::current_path(ec);
    const fs::path executable = fs::read_symlink("/proc/self/exe", ec);
    if (!ec) search.program = executable.parent_path();
    search.data = installedDataFolder(search.program, ND_INSTALL_PREFIX, ND_INSTALL_BINDIR, ND_INSTALL_DATADIR);
    search.player = playerFolder();
    return search;
}

std::error_code makePrivateFolders(const fs::path& folder) {
    fs::path partial;
    for (const fs::path& part : folder) {
        partial /= part;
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
        if (!ec) fs::current_path(folders.work, ec);
        if (ec)
            std::fprintf(stderr, "Nightdropper: cannot work in %s (%s); the high scores stay in the current folder\n",
                         folders.work.c_str(), ec.message().c_str());
    }
    return folders.library.string();
}

}  // namespace app
