#include "sound/FileStream.h"

#include <sys/stat.h>

#include "ui/Error.h"

namespace sound {

FileStream::FileStream(const std::string& fileName, Mode mode)
    : file_(std::fopen(fileName.c_str(), mode == Mode::Read ? "rb" : "wb")) {
    if (!file_) {
        throw ui::Error("Cannot open file " + fileName);
    }
    if (mode == Mode::Read) {
        struct stat info {};
        // A directory opens on Linux but is no file to read from.
        if (fstat(fileno(file_.get()), &info) != 0 || !S_ISREG(info.st_mode)) {
            throw ui::Error("Cannot open file " + fileName);
        }
        size_ = static_cast<std::uint64_t>(info.st_size);
    }
}

std::size_t FileStream::read(void* dest, std::size_t count) {
    const std::size_t n = std::fread(dest, 1, count, file_.get());
    position_ += n;
    return n;
}

void FileStream::write(const void* src, std::size_t count) {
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
    return size_ > position_ ? size_ - position_ : 0;
}

}  // namespace sound
