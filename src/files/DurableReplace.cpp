// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#include "files/DurableReplace.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <random>

#include "files/Posix.h"
#include "ui/Error.h"

namespace files {

namespace {

// Writes bytes to the open file and flushes them to the disk; on failure
// removes the file at path and throws.
void writeAndSync(Fd& fd, const std::string& path, std::string_view bytes) {
    if (!writeAll(fd.get(), bytes) || ::fsync(fd.get()) != 0 || !fd.close()) {
        const std::string why = reason();
        ::unlink(path.c_str());
        throw ui::Error("Cannot write " + path + ": " + why);
    }
}

// Creates a file of a new name, prefix plus six random letters, that no
// other file had: O_EXCL refuses an existing name, a link included.
std::string createUniqueFile(const std::string& prefix, Fd& out) {
    static constexpr char letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    std::random_device device;
    std::uniform_int_distribution<std::size_t> pick(0, sizeof letters - 2);
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string name = prefix;
        for (int i = 0; i < 6; ++i) name += letters[pick(device)];
        const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
        if (fd >= 0) {
            out = Fd(fd);
            return name;
        }
        if (errno != EEXIST) throw ui::Error("Cannot write " + name + ": " + reason());
    }
    throw ui::Error("Cannot write " + prefix + ": no free temporary name");
}

}  // namespace

void replaceFileAtomically(const std::string& path, std::string_view bytes, const std::string& tempPrefix) {
    const std::filesystem::path folder = std::filesystem::path(path).parent_path();
    Fd fd(-1);
    const std::string temp = createUniqueFile((folder / tempPrefix).string(), fd);
    writeAndSync(fd, temp, bytes);
    if (std::rename(temp.c_str(), path.c_str()) != 0) {
        const std::string why = reason();
        ::unlink(temp.c_str());
        throw ui::Error("Cannot rename " + temp + " to " + path + ": " + why);
    }
    syncFolder(folderOf(path));
}

}  // namespace files
