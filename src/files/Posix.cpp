// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#include "files/Posix.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <system_error>

namespace files {

Fd::~Fd() {
    if (fd_ >= 0) ::close(fd_);
}

bool Fd::close() {
    const int fd = fd_;
    // Cleared before the close, so the destructor cannot close the same number again, even when
    // this close reports a failure.
    fd_ = -1;
    return ::close(fd) == 0;
}

// Reads errno as it stands at the call, so call it before anything else can change errno.
std::string reason() { return std::system_category().message(errno); }

bool writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        // A write may take fewer bytes than offered: if 4 of 10 go out, the next pass offers the
        // remaining 6.
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

bool writeAllAt(int fd, std::size_t offset, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::pwrite(fd, bytes.data(), bytes.size(), static_cast<off_t>(offset));
        if (n < 0 && errno == EINTR) continue;
        // Zero counts as a failure too: with no progress and no error, the loop would otherwise
        // never end.
        if (n <= 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(n));
        offset += static_cast<std::size_t>(n);
    }
    return true;
}

bool readAllAt(int fd, std::size_t offset, std::size_t n, std::string& out) {
    out.resize(n);
    std::size_t got = 0;
    while (got < n) {
        const ssize_t r = ::pread(fd, out.data() + got, n - got, static_cast<off_t>(offset + got));
        if (r < 0 && errno == EINTR) continue;
        // Zero means the file ended early. out then still has length n, with zero bytes after the
        // part that was read, so its size does not show how much arrived.
        if (r <= 0) return false;
        got += static_cast<std::size_t>(r);
    }
    return true;
}

std::string folderOf(const std::string& path) {
    std::string folder = std::filesystem::path(path).parent_path().string();
    // A bare name such as "scores" has an empty parent path, which open() would refuse.
    return folder.empty() ? "." : folder;
}

void syncFolder(const std::string& folder) {
    Fd dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.get() >= 0) ::fsync(dir.get());
}

}  // namespace files
