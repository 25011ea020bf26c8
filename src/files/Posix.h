// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#pragma once
// The small pieces every file operation here is made of: a descriptor that
// closes itself, the text of errno, a write that finishes, a folder flush.

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>

namespace files {

// Closes the descriptor on every way out.
class Fd {
public:
    explicit Fd(int fd) : fd_(fd) {}
    ~Fd();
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
    bool close();

private:
    int fd_;
};

// What errno says, in words.
std::string reason();

// Writes every byte, going on after interruptions; false on an error.
bool writeAll(int fd, std::string_view bytes);

// Writes every byte at offset (pwrite), going on after interruptions;
// false on an error.
bool writeAllAt(int fd, std::size_t offset, std::string_view bytes);

// n bytes of the file from offset into out, going on after interruptions;
// false on an error or a file that ends before them.
bool readAllAt(int fd, std::size_t offset, std::size_t n, std::string& out);

// The folder that holds path; "." for a bare name.
std::string folderOf(const std::string& path);

// Flushes a folder's entries to the disk. A rename or a link has happened
// either way, so a folder that cannot be flushed is no failure.
void syncFolder(const std::string& folder);

}  // namespace files
