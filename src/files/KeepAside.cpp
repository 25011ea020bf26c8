// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#include "files/KeepAside.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "files/Posix.h"
#include "files/ShownPath.h"
#include "files/RegularFile.h"
#include "ui/Error.h"

namespace files {

namespace {

enum class Copied { Done, NameTaken, NoSource };

// Copies the regular file at from into the new file to, which must not
// exist yet. Throws ui::Error on any other failure, leaving no partial copy.
Copied copyToNew(const std::string& from, const std::string& to) {
    const auto in = openRegular(from);
    if (!in) return Copied::NoSource;
    Fd source(*in);
    Fd out(::open(to.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644));
    if (out.get() < 0) {
        if (errno == EEXIST) return Copied::NameTaken;
        throw ui::Error("Cannot write " + shownPath(to) + ": " + reason());
    }
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(source.get(), buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 || (n > 0 && !writeAll(out.get(), {buffer, static_cast<std::size_t>(n)}))) {
            const std::string why = reason();
            ::unlink(to.c_str());
            throw ui::Error("Cannot keep " + shownPath(from) + " as " + shownPath(to) + ": " + why);
        }
        if (n == 0) break;
    }
    if (::fsync(out.get()) != 0 || !out.close()) {
        const std::string why = reason();
        ::unlink(to.c_str());
        throw ui::Error("Cannot keep " + shownPath(from) + " as " + shownPath(to) + ": " + why);
    }
    return Copied::Done;
}

}  // namespace

std::optional<std::string> keepAside(const std::string& path, const std::string& marker) {
    // Far more kept copies than anyone makes; past them something is wrong.
    constexpr int MaxKept = 100000;
    bool linking = true;
    for (int n = 1; n <= MaxKept; ++n) {
        const std::string name = path + marker + std::to_string(n);
        if (linking) {
            // link() never replaces an existing name and keeps the file
            // itself, a symbolic link or a FIFO as much as a regular file.
            if (::link(path.c_str(), name.c_str()) == 0) {
                syncFolder(folderOf(name));
                return name;
            }
            if (errno == EEXIST) continue;
            if (errno == ENOENT) return std::nullopt;  // nothing there to lose
            // A file system without hard links: copy the bytes.
            linking = false;
        }
        switch (copyToNew(path, name)) {
        case Copied::Done:
            syncFolder(folderOf(name));
            return name;
        case Copied::NoSource: return std::nullopt;
        case Copied::NameTaken: break;
        }
    }
    throw ui::Error("Cannot keep " + shownPath(path) + ": every name up to " + shownPath(path) + marker + std::to_string(MaxKept) +
                    " is taken");
}

}  // namespace files
