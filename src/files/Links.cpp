// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#include "files/Links.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <filesystem>

namespace files {

std::string fileToReplace(const std::string& path) {
    // As many links as open() follows before it gives up with ELOOP.
    constexpr int MaxLinks = 40;
    std::filesystem::path current = path;
    for (int followed = 0; followed <= MaxLinks; ++followed) {
        struct stat info {};
        if (::lstat(current.c_str(), &info) != 0) return errno == ENOENT ? current.string() : path;
        if (!S_ISLNK(info.st_mode)) return S_ISREG(info.st_mode) ? current.string() : path;
        char target[PATH_MAX];
        const ssize_t n = ::readlink(current.c_str(), target, sizeof target - 1);
        if (n < 0) return path;
        const std::filesystem::path next(std::string(target, static_cast<std::size_t>(n)));
        current = next.is_absolute() ? next : current.parent_path() / next;
    }
    return path;  // a loop
}

}  // namespace files
