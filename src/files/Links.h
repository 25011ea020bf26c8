// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#pragma once
// Following symbolic links to the file they stand for, so that a save
// replaces that file and the link stays a link (a dotfiles folder, a
// synced folder).

#include <string>

namespace files {

// The file a save of path replaces. When path is a symbolic link, or a
// chain of them, that ends at a regular file or at a name where nothing is
// yet, that name (relative targets are taken from their link's folder).
// Otherwise path itself, as a save has always replaced it: no link, a
// loop, a link to a folder, a device or a FIFO.
std::string fileToReplace(const std::string& path);

}  // namespace files
