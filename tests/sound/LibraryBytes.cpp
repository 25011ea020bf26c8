// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#include "LibraryBytes.h"

#include <fstream>

namespace sound::test {

LibraryBytes& LibraryBytes::raw(std::string_view chars) {
    for (char c : chars) {
        // The cast keeps the bit pattern of a char above 127, which is negative where char is
        // signed.
        bytes_.push_back(static_cast<std::uint8_t>(c));
    }
    return *this;
}

LibraryBytes& LibraryBytes::u8(std::uint8_t v) {
    bytes_.push_back(v);
    return *this;
}

LibraryBytes& LibraryBytes::u16(std::uint16_t v) {
    // Low byte first, whatever the host's own byte order: 0x2B11 goes in as 11 2B.
    return u8(static_cast<std::uint8_t>(v)).u8(static_cast<std::uint8_t>(v >> 8));
}

LibraryBytes& LibraryBytes::u32(std::uint32_t v) {
    // Low half first, so all four bytes run from least to most significant: 11025 becomes 11 2B 00
    // 00.
    return u16(static_cast<std::uint16_t>(v)).u16(static_cast<std::uint16_t>(v >> 16));
}

LibraryBytes& LibraryBytes::fill(std::size_t count, std::uint8_t v) {
    bytes_.insert(bytes_.end(), count, v);
    return *this;
}

LibraryBytes& LibraryBytes::head(std::string_view signature, std::int32_t count) {
    return raw(signature).i32(count);
}

// Appends a 44-byte header, then the data. The name may have at most 11 characters: the padding
// count is unsigned and would wrap to a huge fill.
LibraryBytes& LibraryBytes::pcm(int channels, int rate, int bits, std::string_view name,
                                std::int32_t pan, std::int32_t volume,
                                const std::vector<std::uint8_t>& data) {
    // Bytes per frame: 2 channels of 16 bits give 4, one of 24 bits gives 3.
    const int block = channels * bits / 8;
    u16(1).u16(static_cast<std::uint16_t>(channels)).u32(static_cast<std::uint32_t>(rate));
    u32(static_cast<std::uint32_t>(rate * block)).u16(static_cast<std::uint16_t>(block));
    u16(static_cast<std::uint16_t>(bits)).u16(0).u16(0);
    // A length byte and 11 characters, zero-filled, so the name takes 12 bytes whatever its
    // length.
    u8(static_cast<std::uint8_t>(name.size())).raw(name).fill(11 - name.size(), 0);
    i32(pan).i32(volume).i32(static_cast<std::int32_t>(data.size()));
    bytes_.insert(bytes_.end(), data.begin(), data.end());
    return *this;
}

LibraryBytes& LibraryBytes::header(std::string_view name, std::int32_t dataSize) {
    u16(1).u16(1).u32(11025).u32(11025).u16(1).u16(8).u16(0).u16(0);
    u8(static_cast<std::uint8_t>(name.size())).raw(name).fill(11 - name.size(), 0);
    // The size goes in unchecked, so a record can claim data that isn't there.
    return i32(0).i32(0).i32(dataSize);
}

std::vector<std::uint8_t> LibraryBytes::truncated(std::size_t size) const {
    // size must not exceed the bytes held.
    return {bytes_.begin(), bytes_.begin() + static_cast<std::ptrdiff_t>(size)};
}

void writeFile(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
    // The temporary stream closes at the end of this statement, so the file can be read once the
    // function returns.
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace sound::test
