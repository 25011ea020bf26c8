// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#pragma once
// Builds sound library bytes by hand, field by field, so the reader and the
// writer are checked against the layout rather than against each other.

#include <cstdint>
#include <filesystem>
#include <string_view>
#include <vector>

namespace sound::test {

class LibraryBytes {
public:
    LibraryBytes& raw(std::string_view chars);
    LibraryBytes& u8(std::uint8_t v);
    LibraryBytes& u16(std::uint16_t v);
    LibraryBytes& u32(std::uint32_t v);
    LibraryBytes& i32(std::int32_t v) { return u32(static_cast<std::uint32_t>(v)); }
    LibraryBytes& fill(std::size_t count, std::uint8_t v);

    // signature and FCount
    LibraryBytes& head(std::string_view signature, std::int32_t count);
    // A PCM record: header (with zero padding and name tail) and its data.
    LibraryBytes& pcm(int channels, int rate, int bits, std::string_view name,
                      std::int32_t pan, std::int32_t volume,
                      const std::vector<std::uint8_t>& data);
    // A record header whose DataSize is given explicitly; no data follows.
    LibraryBytes& header(std::string_view name, std::int32_t dataSize);

    [[nodiscard]] const std::vector<std::uint8_t>& bytes() const { return bytes_; }
    [[nodiscard]] std::vector<std::uint8_t> truncated(std::size_t size) const;

private:
    std::vector<std::uint8_t> bytes_;
};

// Writes the bytes as the whole of a file, replacing what it held.
void writeFile(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes);

}  // namespace sound::test
