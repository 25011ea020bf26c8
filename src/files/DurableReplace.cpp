// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#include "files/DurableReplace.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <random>

#include "files/Links.h"
#include "files/Posix.h"
#include "files/ShownPath.h"
#include "files/StaleTemporaries.h"
#include "ui/Error.h"

namespace files {

namespace {

// The player knows the file, not the temporary: every failure names it.
[[noreturn]] void cannotWrite(const std::string& path, const std::string& why) {
    throw ui::Error("Cannot write " + shownPath(path) + ": " + why);
}

// Creates a file of a new name, prefix plus random letters, that no other
// file had: O_EXCL refuses an existing name, a link included.
std::string createUniqueFile(const std::string& prefix, const std::string& path, Fd& out, mode_t mode) {
    static constexpr char letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    std::random_device device;
    std::uniform_int_distribution<std::size_t> pick(0, sizeof letters - 2);
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string name = prefix;
        for (std::size_t i = 0; i < TemporarySuffixLength; ++i) name += letters[pick(device)];
        const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
        if (fd >= 0) {
            out = Fd(fd);
            return name;
        }
        if (errno != EEXIST) cannotWrite(path, reason());
    }
    cannotWrite(path, "no free temporary name");
}

// Writes bytes to a new file beside target, gets them to the disk, and
// renames it to target (a link there is replaced, not followed).
void replace(const std::string& path, const std::string& target, const std::function<bool(int)>& write,
             const std::string& tempPrefix, mode_t mode) {
    const std::string folder = folderOf(target);
    Fd fd(-1);
    const std::string temp = createUniqueFile((std::filesystem::path(folder) / tempPrefix).string(), path, fd, mode);
    errno = 0;
    if (!write(fd.get()) || ::fsync(fd.get()) != 0 || !fd.close()) {
        const std::string why = errno != 0 ? reason() : "the contents could not be had whole";
        ::unlink(temp.c_str());
        cannotWrite(path, why);
    }
    if (std::rename(temp.c_str(), target.c_str()) != 0) {
        const std::string why = reason();
        ::unlink(temp.c_str());
        cannotWrite(path, why);
    }
    syncFolder(folder);
    removeStaleTemporaries(folder, tempPrefix);
}

}  // namespace

void replaceFileAtomically(const std::string& path, std::string_view bytes, const std::string& tempPrefix) {
    replace(path, fileToReplace(path), [bytes](int fd) { return writeAll(fd, bytes); }, tempPrefix, 0644);
}

void replacePrivateFile(const std::string& path, std::string_view bytes, const std::string& tempPrefix) {
    replace(path, path, [bytes](int fd) { return writeAll(fd, bytes); }, tempPrefix, 0600);
}

void replacePrivateFile(const std::string& path, const std::function<bool(int fd)>& write,
                        const std::string& tempPrefix) {
    replace(path, path, write, tempPrefix, 0600);
}

}  // namespace files
