// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#pragma once
// Whole-file reading, keeping a file aside, and a write that never loses
// the old file: the new contents go to a file of their own, reach the disk,
// and only then take the old file's name in one atomic rename. A crash at
// any point leaves either the old file or the new one, each complete.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace score {

// The file's bytes, at most maxBytes of them; nullopt only when it does not
// exist. It is opened without waiting, so a FIFO or a device never holds the
// game up, and read only when it is a regular file. Any other failure to
// open or read it (no permission, not a regular file, an I/O error) throws
// ui::Error.
std::optional<std::string> readFile(const std::string& path, std::size_t maxBytes);

// Replaces path's contents with bytes in one step: the bytes go to a new
// file of a name nobody else holds (tempPrefix followed by a random suffix,
// in path's folder, created exclusively, so neither a planted link nor a
// second program saving at the same time can take it over), reach the disk,
// and then take path's name. On failure path is left as it was, the
// temporary file is removed and ui::Error thrown.
void replaceFileAtomically(const std::string& path, std::string_view bytes, const std::string& tempPrefix);

// Keeps what is now at path under the first free name path + marker + N
// (N = 1, 2, ...), never replacing an earlier kept copy, and returns that
// name, or nullopt when nothing is at path. A hard link keeps the very
// file, whatever it is; where the file system refuses links, the bytes of a
// regular file are copied instead. Throws ui::Error when neither can be
// done; path itself is never touched.
std::optional<std::string> keepAside(const std::string& path, const std::string& marker);

}  // namespace score
