// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#include "sound/MemoryStream.h"

#include <algorithm>
#include <cstring>

namespace sound {

MemoryStream::MemoryStream(std::span<const std::uint8_t> bytes)
    : bytes_(bytes.begin(), bytes.end()) {}

// Reads and writes share one position, so a read never returns the bytes just written.
std::size_t MemoryStream::read(void* dest, std::size_t count) {
    // position_ never passes the size, so this cannot wrap; near the end the count comes back
    // short, then 0.
    const std::size_t n = std::min(count, bytes_.size() - position_);
    if (n > 0) {
        std::memcpy(dest, bytes_.data() + position_, n);
        position_ += n;
    }
    return n;
}

void MemoryStream::write(const void* src, std::size_t count) {
    if (count == 0) {
        return;
    }
    const auto* p = static_cast<const std::uint8_t*>(src);
    // Writing happens at the position, overwriting and then extending.
    const std::size_t end = position_ + count;
    // Holding 10 bytes at position 8, a write of 4 ends at 12: two replaced, two added.
    if (end > bytes_.size()) {
        bytes_.resize(end);
    }
    std::memcpy(bytes_.data() + position_, p, count);
    position_ = end;
}

std::uint64_t MemoryStream::remaining() const {
    return bytes_.size() - position_;
}

}  // namespace sound
