// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#include "score/FileAccess.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <random>
#include <system_error>
#include <utility>

#include "ui/Error.h"

namespace score {

namespace {

std::string reason() { return std::system_category().message(errno); }

// Closes the descriptor on every way out.
class Fd {
public:
    explicit Fd(int fd) : fd_(fd) {}
    ~Fd() {
        if (fd_ >= 0) ::close(fd_);
    }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    Fd& operator=(Fd&& other) noexcept {
        std::swap(fd_, other.fd_);
        return *this;
    }
    int get() const { return fd_; }
    // Gives the descriptor up without closing it.
    void release() { fd_ = -1; }
    // Closes now and reports whether the close succeeded.
    bool close() {
        const int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0;
    }

private:
    int fd_;
};

bool writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

std::string folderOf(const std::string& path) {
    std::string folder = std::filesystem::path(path).parent_path().string();
    return folder.empty() ? "." : folder;
}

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

void syncFolder(const std::string& folder) {
    // The rename has happened either way, so a folder that cannot be
    // flushed is no failure.
    Fd dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.get() >= 0) ::fsync(dir.get());
}

// Why a file that opened is not read: only regular files hold a table.
std::string notRegular(mode_t mode) {
    return S_ISDIR(mode) ? std::system_category().message(EISDIR) : "not a regular file";
}

// Opens path for reading without waiting on it (a FIFO with no writer, a
// device) and checks that it is a regular file. nullopt when it does not
// exist; any other failure throws ui::Error.
std::optional<int> openRegular(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT) return std::nullopt;
        throw ui::Error("Cannot open " + path + ": " + reason());
    }
    Fd owned(fd);
    struct stat info {};
    if (::fstat(fd, &info) != 0) throw ui::Error("Cannot read " + path + ": " + reason());
    if (!S_ISREG(info.st_mode)) throw ui::Error("Cannot read " + path + ": " + notRegular(info.st_mode));
    // Reads from here on may wait for the disk as usual.
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    owned.release();
    return fd;
}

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
        throw ui::Error("Cannot write " + to + ": " + reason());
    }
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(source.get(), buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 || (n > 0 && !writeAll(out.get(), {buffer, static_cast<std::size_t>(n)}))) {
            const std::string why = reason();
            ::unlink(to.c_str());
            throw ui::Error("Cannot keep " + from + " as " + to + ": " + why);
        }
        if (n == 0) break;
    }
    if (::fsync(out.get()) != 0 || !out.close()) {
        const std::string why = reason();
        ::unlink(to.c_str());
        throw ui::Error("Cannot keep " + from + " as " + to + ": " + why);
    }
    return Copied::Done;
}

}  // namespace

std::optional<std::string> readFile(const std::string& path, std::size_t maxBytes) {
    const auto opened = openRegular(path);
    if (!opened) return std::nullopt;
    Fd fd(*opened);
    std::string bytes;
    char buffer[4096];
    while (bytes.size() < maxBytes) {
        const ssize_t n = ::read(fd.get(), buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR) continue;
            throw ui::Error("Cannot read " + path + ": " + reason());
        }
        if (n == 0) break;
        bytes.append(buffer, static_cast<std::size_t>(n));
    }
    if (bytes.size() > maxBytes) bytes.resize(maxBytes);
    return bytes;
}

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
    throw ui::Error("Cannot keep " + path + ": every name up to " + path + marker + std::to_string(MaxKept) +
                    " is taken");
}

}  // namespace score
