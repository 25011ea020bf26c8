// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#pragma once
// Keeping a file that is about to be replaced under a name of its own.

#include <optional>
#include <string>

namespace files {

// Keeps what is now at path under the first free name path + marker + N
// (N = 1, 2, ...), never replacing an earlier kept copy, and returns that
// name, or nullopt when nothing is at path. A hard link keeps the very
// file, whatever it is; where the file system refuses links, the bytes of a
// regular file are copied instead. Throws ui::Error when neither can be
// done; path itself is never touched.
std::optional<std::string> keepAside(const std::string& path, const std::string& marker);

}  // namespace files
