// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#include "sound/SoundEntry.h"

#include <algorithm>

#include "sound/ByteOrder.h"

namespace sound {

// Converts a sound's header between separate fields and the 44 bytes a library stores. Format and
// Name stay raw arrays, decoded on request, while pan, volume and data size are held as integers
// and placed into the block by header().
WaveFormat WaveFormat::pcm(int channels, int samplesPerSec, int bitsPerSample) {
    WaveFormat f;
    f.wFormatTag = kPcm;
    f.nChannels = static_cast<std::uint16_t>(channels);
    f.nSamplesPerSec = static_cast<std::uint32_t>(samplesPerSec);
    // Bytes per frame, from which the byte rate follows: 16-bit stereo at 44100 gives 4 and
    // 176400.
    f.nBlockAlign = static_cast<std::uint16_t>(channels * bitsPerSample / 8);
    f.nAvgBytesPerSec = f.nSamplesPerSec * f.nBlockAlign;
    f.wBitsPerSample = static_cast<std::uint16_t>(bitsPerSample);
    f.cbSize = 0;
    return f;
}

WaveFormat SoundEntry::wave() const {
    const std::uint8_t* p = Format.data();
    WaveFormat f;
    f.wFormatTag = le::get<std::uint16_t>(p + 0);
    f.nChannels = le::get<std::uint16_t>(p + 2);
    f.nSamplesPerSec = le::get<std::uint32_t>(p + 4);
    f.nAvgBytesPerSec = le::get<std::uint32_t>(p + 8);
    f.nBlockAlign = le::get<std::uint16_t>(p + 12);
    f.wBitsPerSample = le::get<std::uint16_t>(p + 14);
    f.cbSize = le::get<std::uint16_t>(p + 16);
    return f;
}

// Covers bytes 0 to 17 of Format; the last two keep what they held.
void SoundEntry::setWave(const WaveFormat& f) {
    std::uint8_t* p = Format.data();
    le::put(p + 0, f.wFormatTag);
    le::put(p + 2, f.nChannels);
    le::put(p + 4, f.nSamplesPerSec);
    le::put(p + 8, f.nAvgBytesPerSec);
    le::put(p + 12, f.nBlockAlign);
    le::put(p + 14, f.wBitsPerSample);
    le::put(p + 16, f.cbSize);
}

std::string SoundEntry::name() const {
    // Clipping keeps the read inside the array: a length byte of 200 yields 11 characters.
    const std::size_t length = std::min<std::size_t>(Name[0], kMaxNameLength);
    return {reinterpret_cast<const char*>(Name.data() + 1), length};
}

// The argument must not view this entry's own Name, which is zeroed before the copy.
void SoundEntry::setName(std::string_view name) {
    Name.fill(0);
    const std::size_t length = std::min(name.size(), kMaxNameLength);
    Name[0] = static_cast<std::uint8_t>(length);
    std::copy_n(name.begin(), length, Name.begin() + 1);
}

// Format fills bytes 0 to 19 and Name 20 to 31; three 32-bit integers follow.
std::array<std::uint8_t, SoundEntry::kHeaderSize> SoundEntry::header() const {
    std::array<std::uint8_t, kHeaderSize> block{};
    std::copy(Format.begin(), Format.end(), block.begin());
    std::copy(Name.begin(), Name.end(), block.begin() + kFormatSize);
    le::put(block.data() + 32, Pan);
    le::put(block.data() + 36, Volume);
    le::put(block.data() + 40, DataSize);
    return block;
}

// Leaves Data alone, so the caller has to supply samples that match the new DataSize.
void SoundEntry::setHeader(const std::array<std::uint8_t, kHeaderSize>& block) {
    std::copy_n(block.begin(), kFormatSize, Format.begin());
    std::copy_n(block.begin() + kFormatSize, kNameSize, Name.begin());
    Pan = le::get<std::int32_t>(block.data() + 32);
    Volume = le::get<std::int32_t>(block.data() + 36);
    DataSize = le::get<std::int32_t>(block.data() + 40);
}

}  // namespace sound
