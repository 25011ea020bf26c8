// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#pragma once
// One sound of a library: its 44-byte header (wave format, name, pan,
// volume, data size) and its sample data.
//
// Format and Name are kept as the raw bytes that were read, so fields that
// nothing here interprets (the padding, bytes after a name) are written
// back exactly as they came.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace sound {

// The WAVEFORMATEX fields at the start of Format.
struct WaveFormat {
    std::uint16_t wFormatTag = 0;
    std::uint16_t nChannels = 0;
    std::uint32_t nSamplesPerSec = 0;
    std::uint32_t nAvgBytesPerSec = 0;
    std::uint16_t nBlockAlign = 0;
    std::uint16_t wBitsPerSample = 0;
    std::uint16_t cbSize = 0;

    static constexpr std::uint16_t kPcm = 1;
    // Plain PCM with the derived fields filled in.
    static WaveFormat pcm(int channels, int samplesPerSec, int bitsPerSample);
    friend bool operator==(const WaveFormat&, const WaveFormat&) = default;
};

using SampleData = std::vector<std::uint8_t>;

struct SoundEntry {
    static constexpr std::size_t kHeaderSize = 44;
    static constexpr std::size_t kFormatSize = 20;
    static constexpr std::size_t kNameSize = 12;
    static constexpr std::size_t kMaxNameLength = kNameSize - 1;

    std::array<std::uint8_t, kFormatSize> Format{};
    std::array<std::uint8_t, kNameSize> Name{};
    std::int32_t Pan = 0;
    std::int32_t Volume = 0;
    std::int32_t DataSize = 0;
    // The samples; copies of an entry share them, a table owns them.
    std::shared_ptr<const SampleData> Data;

    [[nodiscard]] WaveFormat wave() const;
    void setWave(const WaveFormat& format);
    // The name as its length byte says, clipped to the 11 bytes it may hold.
    [[nodiscard]] std::string name() const;
    // Sets the length byte and characters (at most 11), zeroing the rest.
    void setName(std::string_view name);

    // The header block exactly as it is stored in a library.
    [[nodiscard]] std::array<std::uint8_t, kHeaderSize> header() const;
    void setHeader(const std::array<std::uint8_t, kHeaderSize>& block);
};

}  // namespace sound
