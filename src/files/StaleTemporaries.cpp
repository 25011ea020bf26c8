// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#include "files/StaleTemporaries.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <system_error>

namespace files {

namespace {

// Walks one folder and unlinks leftover temporaries. An entry must pass the name test first, then
// lstat must show a regular file owned by the effective user, and last its age must exceed the
// limit. Whatever fails a test is skipped and the walk goes on.
bool isSuffixLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); }

bool isTemporaryName(const std::string& name, const std::string& prefix) {
    // The exact length rules out the bare prefix and keeps the iterator arithmetic below within
    // the name.
    if (name.size() != prefix.size() + TemporarySuffixLength || !name.starts_with(prefix)) return false;
    return std::all_of(name.begin() + static_cast<long>(prefix.size()), name.end(), isSuffixLetter);
}

}  // namespace

void removeStaleTemporaries(const std::string& folder, const std::string& prefix, std::chrono::seconds olderThan) {
    std::error_code ec;
    // A folder that cannot be opened sets ec, so the loop never starts.
    std::filesystem::directory_iterator it(folder, ec), end;
    const std::time_t now = std::time(nullptr);
    for (; !ec && it != end; it.increment(ec)) {
        const std::filesystem::path& entry = it->path();
        if (!isTemporaryName(entry.filename().string(), prefix)) continue;
        struct stat info {};
        // lstat: a link is never taken for a temporary, nor followed.
        if (::lstat(entry.c_str(), &info) != 0 || !S_ISREG(info.st_mode) || info.st_uid != ::geteuid()) continue;
        // With the default 600 seconds, a file aged 600 stays and one aged 601 goes.
        if (now - info.st_mtime <= olderThan.count()) continue;
        ::unlink(entry.c_str());
    }
}

}  // namespace files
