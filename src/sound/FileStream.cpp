// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#include "sound/FileStream.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "ui/Error.h"

namespace sound {

namespace {

// Opens a file for reading without waiting on it (a FIFO with no writer, a
// device) and only when it is a regular file; nullptr otherwise.
std::FILE* openRegularFile(const std::string& fileName, std::uint64_t& size) {
    const int fd = ::open(fileName.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return nullptr;
    struct stat info {};
    // Checks the descriptor rather than the name, so the file tested is the one read even if the
    // name is replaced meanwhile.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return nullptr;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    // On success the FILE owns fd and fclose closes it; on failure fd must be closed here.
    std::FILE* file = ::fdopen(fd, "rb");
    if (!file) {
        ::close(fd);
        return nullptr;
    }
    size = static_cast<std::uint64_t>(info.st_size);
    return file;
}

}  // namespace

FileStream::FileStream(const std::string& fileName, Mode mode) {
    std::uint64_t size = 0;
    file_.reset(mode == Mode::Read ? openRegularFile(fileName, size) : std::fopen(fileName.c_str(), "wb"));
    size_ = size;
    if (!file_) {
        throw ui::Error("Cannot open file " + fileName);
    }
}

int FileStream::descriptor() const { return ::fileno(file_.get()); }

std::size_t FileStream::read(void* dest, std::size_t count) {
    // A short count, at the end or on an error, is returned without throwing.
    const std::size_t n = std::fread(dest, 1, count, file_.get());
    position_ += n;
    return n;
}

void FileStream::write(const void* src, std::size_t count) {
    // The data may still sit in stdio's buffer, so a full disk may show only in flush.
    if (std::fwrite(src, 1, count, file_.get()) != count) {
        throw ui::Error("Stream write error");
    }
    position_ += count;
    if (position_ > size_) {
        size_ = position_;
    }
}

void FileStream::flush() {
    if (std::fflush(file_.get()) != 0) {
        throw ui::Error("Stream write error");
    }
}

std::uint64_t FileStream::remaining() const {
    // A file that grows after opening can be read past the size taken then; with size_ 100 and
    // position_ 120 the unsigned difference would wrap, so this gives 0.
    return size_ > position_ ? size_ - position_ : 0;
}

}  // namespace sound
