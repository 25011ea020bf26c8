// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#pragma once
// A write that never loses the old file: the new contents go to a file of
// their own, reach the disk, and only then take the old file's name in one
// atomic rename. A crash at any point leaves either the old file or the new
// one, each complete.

#include <functional>
#include <string>
#include <string_view>

namespace files {

// Replaces path's contents with bytes in one step. A symbolic link at path
// is followed to the file it stands for (fileToReplace), and that file is
// replaced, so the link stays a link. The bytes go to a new file of a
// name nobody else holds (tempPrefix followed by a random suffix, in the
// replaced file's folder, created exclusively, so neither a planted link
// nor a second program saving at the same time can take it over), reach
// the disk, and then take the file's name. Temporaries of the same prefix
// that earlier saves left there (cut short by a crash) are cleared away
// once they are stale. On failure path is left as it was, the temporary is
// removed and ui::Error thrown, naming path (shown as shownPath gives it),
// never the temporary.
void replaceFileAtomically(const std::string& path, std::string_view bytes, const std::string& tempPrefix);

// The same for a file that is the player's alone, in a folder of the
// game's own (the cache): the new file is readable by its owner only
// (0600), and a symbolic link at path is replaced itself, never followed.
void replacePrivateFile(const std::string& path, std::string_view bytes, const std::string& tempPrefix);
// The same, the new contents written by `write` to the new file's
// descriptor a piece at a time, so that they need never be in memory
// whole; it says whether every byte was written (false: nothing changes).
void replacePrivateFile(const std::string& path, const std::function<bool(int fd)>& write,
                        const std::string& tempPrefix);

}  // namespace files
