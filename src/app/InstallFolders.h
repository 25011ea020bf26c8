// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#pragma once
// The install folders this build was configured with (GNUInstallDirs, and
// the game's own data folder), each relative to the prefix or absolute.
// They live in a library of their own, so that another install layout
// rebuilds this one file only.

#include <string_view>

namespace app {

struct InstallFolders {
    std::string_view prefix;       // CMAKE_INSTALL_PREFIX
    std::string_view bindir;       // CMAKE_INSTALL_BINDIR
    std::string_view gamedatadir;  // the game's data folder: share/nightdropper, share/games/nightdropper
};

InstallFolders configuredInstallFolders();

}  // namespace app
