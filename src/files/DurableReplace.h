// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#pragma once
// A write that never loses the old file: the new contents go to a file of
// their own, reach the disk, and only then take the old file's name in one
// atomic rename. A crash at any point leaves either the old file or the new
// one, each complete.

#include <string>
#include <string_view>

namespace files {

// Replaces path's contents with bytes in one step: the bytes go to a new
// file of a name nobody else holds (tempPrefix followed by a random suffix,
// in path's folder, created exclusively, so neither a planted link nor a
// second program saving at the same time can take it over), reach the disk,
// and then take path's name. On failure path is left as it was, the
// temporary file is removed and ui::Error thrown.
void replaceFileAtomically(const std::string& path, std::string_view bytes, const std::string& tempPrefix);

}  // namespace files
