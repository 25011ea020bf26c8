// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#include "files/RegularFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

#include "files/Posix.h"
#include "files/ShownPath.h"
#include "ui/Error.h"

namespace files {

namespace {

// Why a file that opened is not read: only regular files hold our data.
std::string notRegular(mode_t mode) {
    // A folder can be opened read-only without an error, so errno holds nothing to report and the
    // text for EISDIR is fetched directly.
    return S_ISDIR(mode) ? std::system_category().message(EISDIR) : "not a regular file";
}

std::optional<int> openWith(const std::string& path, int flags) {
    // Without O_NONBLOCK, opening a FIFO that has no writer would hang here, before fstat could
    // turn it down.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | flags);
    if (fd < 0) {
        // Only a missing name gives nullopt; other failures, such as a refused permission, throw,
        // so callers can tell "not there" from "there but unreadable".
        if (errno == ENOENT) return std::nullopt;
        throw ui::Error("Cannot open " + shownPath(path) + ": " + reason());
    }
    // Closes the descriptor if either check below throws; the release at the end hands it to the
    // caller, who must close it.
    Fd owned(fd);
    struct stat info {};
    if (::fstat(fd, &info) != 0) throw ui::Error("Cannot read " + shownPath(path) + ": " + reason());
    if (!S_ISREG(info.st_mode)) throw ui::Error("Cannot read " + shownPath(path) + ": " + notRegular(info.st_mode));
    // Reads from here on may wait for the disk as usual.
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    owned.release();
    return fd;
}

std::optional<std::string> readWith(const std::string& path, std::size_t maxBytes, int flags) {
    const auto opened = openWith(path, flags);
    if (!opened) return std::nullopt;
    Fd fd(*opened);
    std::string bytes;
    char buffer[4096];
    while (bytes.size() < maxBytes) {
        const ssize_t n = ::read(fd.get(), buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR) continue;
            throw ui::Error("Cannot read " + shownPath(path) + ": " + reason());
        }
        if (n == 0) break;
        bytes.append(buffer, static_cast<std::size_t>(n));
    }
    // Reads come in whole buffers and can overshoot: with maxBytes 5000, two full reads give 8192
    // bytes, cut here to 5000. A longer file is shortened without an error.
    if (bytes.size() > maxBytes) bytes.resize(maxBytes);
    return bytes;
}

}  // namespace

std::optional<int> openRegular(const std::string& path) { return openWith(path, 0); }
// O_NOFOLLOW makes open() fail when the last part of path is a link, which throws rather than
// giving nullopt; links among the folders before it are still followed.
std::optional<int> openRegularNoLink(const std::string& path) { return openWith(path, O_NOFOLLOW); }

std::optional<std::string> readFile(const std::string& path, std::size_t maxBytes) { return readWith(path, maxBytes, 0); }
std::optional<std::string> readFileNoLink(const std::string& path, std::size_t maxBytes) {
    return readWith(path, maxBytes, O_NOFOLLOW);
}

}  // namespace files
