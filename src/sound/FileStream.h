// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#pragma once
// A stream over a file on disk, opened for reading only or created for
// writing. Opening fails with ui::Error("Cannot open file <name>"); a file
// to read is opened without waiting on it and must be a regular file, so a
// FIFO, a device or a folder fails the same way as a missing file.

#include <cstdio>
#include <memory>
#include <string>

#include "sound/Stream.h"

namespace sound {

class FileStream : public Stream {
public:
    enum class Mode { Read, Create };

    FileStream(const std::string& fileName, Mode mode);

    std::size_t read(void* dest, std::size_t count) override;
    void write(const void* src, std::size_t count) override;
    [[nodiscard]] std::uint64_t remaining() const override;
    // Pushes written bytes to the file; throws ui::Error("Stream write error").
    void flush();
    // The open file's descriptor (owned by the stream).
    [[nodiscard]] int descriptor() const;

private:
    struct Closer {
        void operator()(std::FILE* f) const { std::fclose(f); }
    };
    std::unique_ptr<std::FILE, Closer> file_;
    std::uint64_t size_ = 0;
    std::uint64_t position_ = 0;
};

}  // namespace sound
