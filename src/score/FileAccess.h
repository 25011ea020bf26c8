#pragma once
// Whole-file reading and a write that never loses the old file: the new
// contents go to a file of their own, reach the disk, and only then take the
// old file's name in one atomic rename. A crash at any point leaves either
// the old file or the new one, each complete.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace score {

// The file's bytes, at most maxBytes of them; nullopt when it cannot be
// opened (most often: it does not exist). A read error throws ui::Error.
std::optional<std::string> readFile(const std::string& path, std::size_t maxBytes);

// Writes bytes to path (made or truncated) and flushes them to the disk.
// On failure the partial file is removed and ui::Error thrown.
void writeFileDurably(const std::string& path, std::string_view bytes);

// Renames from over to in one step and makes the rename itself durable.
// On failure both files stay as they were and ui::Error is thrown.
void replaceFile(const std::string& from, const std::string& to);

// Replaces path's contents with bytes in one step: the bytes go to a new
// file of a name nobody else holds (tempPrefix followed by a random suffix,
// in path's folder, created exclusively, so neither a planted link nor a
// second program saving at the same time can take it over), reach the disk,
// and then take path's name. On failure path is left as it was, the
// temporary file is removed and ui::Error thrown.
void replaceFileAtomically(const std::string& path, std::string_view bytes, const std::string& tempPrefix);

}  // namespace score
