// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#include "app/InstallFolders.h"

// Given by the build.
#ifndef ND_INSTALL_PREFIX
#define ND_INSTALL_PREFIX "/usr/local"
#endif
#ifndef ND_INSTALL_BINDIR
#define ND_INSTALL_BINDIR "bin"
#endif
#ifndef ND_INSTALL_GAMEDATADIR
#define ND_INSTALL_GAMEDATADIR "share/nightdropper"
#endif

namespace app {

InstallFolders configuredInstallFolders() { return {ND_INSTALL_PREFIX, ND_INSTALL_BINDIR, ND_INSTALL_GAMEDATADIR}; }

}  // namespace app
