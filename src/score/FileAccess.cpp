#include "score/FileAccess.h"

#include <fcntl.h>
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

}  // namespace

std::optional<std::string> readFile(const std::string& path, std::size_t maxBytes) {
    Fd fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (fd.get() < 0) return std::nullopt;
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

void writeFileDurably(const std::string& path, std::string_view bytes) {
    Fd fd(::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
    if (fd.get() < 0) throw ui::Error("Cannot write " + path + ": " + reason());
    writeAndSync(fd, path, bytes);
}

void replaceFile(const std::string& from, const std::string& to) {
    if (std::rename(from.c_str(), to.c_str()) != 0)
        throw ui::Error("Cannot rename " + from + " to " + to + ": " + reason());
    // The new name reaches the disk with the directory.
    syncFolder(folderOf(to));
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

}  // namespace score
