// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#pragma once
// Reading a file that must be a regular file, without ever waiting on one
// that is not (a FIFO with no writer, a device).

#include <cstddef>
#include <optional>
#include <string>

namespace files {

// Opens path for reading without waiting on it and checks that it is a
// regular file; the descriptor returned reads as usual. nullopt when it
// does not exist; any other failure (no permission, not a regular file)
// throws ui::Error.
std::optional<int> openRegular(const std::string& path);
// The same, but a symbolic link at path is not followed: it fails as a
// file that is not regular does (for files in a folder of the game's own).
std::optional<int> openRegularNoLink(const std::string& path);

// The file's bytes, at most maxBytes of them; nullopt only when it does not
// exist. Any other failure to open or read it (no permission, not a regular
// file, an I/O error) throws ui::Error.
std::optional<std::string> readFile(const std::string& path, std::size_t maxBytes);
std::optional<std::string> readFileNoLink(const std::string& path, std::size_t maxBytes);

}  // namespace files
