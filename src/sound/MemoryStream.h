// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#pragma once
// A stream over bytes held in memory: reading from a borrowed span, or
// writing into a growing buffer that the stream owns.

#include <cstdint>
#include <span>
#include <vector>

#include "sound/Stream.h"

namespace sound {

class MemoryStream : public Stream {
public:
    // An empty stream to write into.
    MemoryStream() = default;
    // A stream that reads a copy of these bytes from their beginning.
    explicit MemoryStream(std::span<const std::uint8_t> bytes);

    std::size_t read(void* dest, std::size_t count) override;
    void write(const void* src, std::size_t count) override;
    [[nodiscard]] std::uint64_t remaining() const override;

    [[nodiscard]] const std::vector<std::uint8_t>& bytes() const { return bytes_; }
    [[nodiscard]] std::size_t position() const { return position_; }

private:
    std::vector<std::uint8_t> bytes_;
    std::size_t position_ = 0;
};

}  // namespace sound
