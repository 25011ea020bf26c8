// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#pragma once
// A byte stream that sound libraries are read from and written to.
//
// Readers ask how many bytes are left before they allocate anything, so a
// file that claims more than it holds fails cleanly instead of asking for a
// huge block of memory.

#include <cstddef>
#include <cstdint>

namespace sound {

class Stream {
public:
    virtual ~Stream() = default;

    // Reads up to count bytes into dest; returns how many were read.
    virtual std::size_t read(void* dest, std::size_t count) = 0;
    // Writes count bytes; throws ui::Error("Stream write error") if it cannot.
    virtual void write(const void* src, std::size_t count) = 0;
    // Bytes between the current position and the end of the stream.
    [[nodiscard]] virtual std::uint64_t remaining() const = 0;

    // Reads exactly count bytes or throws ui::Error("Stream read error").
    void readExact(void* dest, std::size_t count);
};

}  // namespace sound
