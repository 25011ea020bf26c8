// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#include "sound/SoundTable.h"

#include <algorithm>
#include <cstring>
#include <new>

#include "sound/ByteOrder.h"
#include "sound/FileStream.h"
#include "ui/Error.h"

namespace sound {
namespace {

// Loads, saves and copies a table of sounds, stored as an 8-byte head (signature, then count) and,
// for each sound, its header followed directly by its samples. Loading empties the table first and
// takes over the new entries only when all were read, so a failed load leaves no sounds behind.
constexpr char kBadSignature[] = "Not a valid Sound Library File";
constexpr char kNoTable[] = "TSoundTable: GemMem Failed for FSounds";
constexpr char kNoData[] = "TSoundTable: GemMem Failed for Sound.Data";

char upperAscii(char c) {
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

// Raises only the file's characters to upper case, so kSignature itself must hold no lower-case
// letters for a match.
bool isSignature(const SoundTable::Signature& s) {
    return std::equal(s.begin(), s.end(), SoundTable::kSignature.begin(),
                      [](char a, char b) { return upperAscii(a) == b; });
}

// Reads the records that follow the 8-byte head. Every size is checked
// against what the stream can still hold before anything is allocated.
std::vector<SoundEntry> readSounds(Stream& stream, std::int32_t count) {
    // An empty library is refused like a negative count, so a successful load yields at least one
    // sound.
    if (count <= 0) {
        throw ui::Error(kNoTable);
    }
    std::vector<SoundEntry> sounds;
    // Each record takes at least its header, so a count the stream cannot
    // hold is never reserved; reading then ends with "Stream read error".
    const std::uint64_t fit = stream.remaining() / SoundEntry::kHeaderSize;
    // With 440 bytes remaining, a claimed count of 1,000,000 reserves room for just 10 entries.
    sounds.reserve(static_cast<std::size_t>(std::min<std::uint64_t>(static_cast<std::uint64_t>(count), fit)));

    for (std::int32_t i = 0; i < count; ++i) {
        std::array<std::uint8_t, SoundEntry::kHeaderSize> header{};
        stream.readExact(header.data(), header.size());
        SoundEntry& entry = sounds.emplace_back();
        entry.setHeader(header);
        // Must come before the cast below, which would turn a negative size into a huge one.
        if (entry.DataSize <= 0) {
            throw ui::Error(kNoData);
        }
        const auto size = static_cast<std::size_t>(entry.DataSize);
        if (size > stream.remaining()) {
            throw ui::Error("Stream read error");
        }
        auto data = std::make_shared<SampleData>(size);
        stream.readExact(data->data(), size);
        entry.Data = std::move(data);
    }
    return sounds;
}

}  // namespace

void SoundTable::LoadFromStream(Stream& stream) {
    Clear();
    std::array<std::uint8_t, 8> head{};
    stream.readExact(head.data(), head.size());
    // Kept in the letter case it was read in, and SaveToStream writes it back that way.
    std::memcpy(signature_.data(), head.data(), signature_.size());
    if (!isSignature(signature_)) {
        throw ui::Error(kBadSignature);
    }
    const auto count = le::get<std::int32_t>(head.data() + 4);
    try {
        FSounds = readSounds(stream, count);
    } catch (const std::bad_alloc&) {
        throw ui::Error(kNoData);
    }
}

void SoundTable::LoadFromFile(const std::string& fileName) {
    FileStream file(fileName, FileStream::Mode::Read);
    LoadFromStream(file);
}

// The header carries DataSize but the samples are written by their real length, so the two must
// agree in each entry, and Data must be set.
void SoundTable::SaveToStream(Stream& stream) const {
    std::array<std::uint8_t, 8> head{};
    std::memcpy(head.data(), signature_.data(), signature_.size());
    le::put(head.data() + 4, FCount());
    stream.write(head.data(), head.size());
    for (const SoundEntry& entry : FSounds) {
        const auto header = entry.header();
        stream.write(header.data(), header.size());
        stream.write(entry.Data->data(), entry.Data->size());
    }
}

void SoundTable::Clear() {
    FSounds.clear();
    // Clearing alone would keep the vector's capacity.
    FSounds.shrink_to_fit();
}

// The returned copy shares the samples, which therefore outlive a later Clear for as long as the
// copy exists.
SoundEntry SoundTable::GetSound(int index) const {
    if (index < 0 || index >= FCount()) {
        throw ui::Error("List index out of bounds (" + std::to_string(index) + ")");
    }
    return FSounds[static_cast<std::size_t>(index)];
}

void SoundTable::AssignTo(SoundTable& dest) const {
    // Without this, clearing the destination would destroy the source.
    if (&dest == this) {
        return;
    }
    dest.Clear();
    if (FSounds.empty()) {
        return;
    }
    std::vector<SoundEntry> copy;
    try {
        copy.reserve(FSounds.size());
    } catch (const std::bad_alloc&) {
        throw ui::Error("TSoundTable.AssignTo failed (GetMem): " +
                        std::to_string(FSounds.size() * sizeof(SoundEntry)));
    }
    try {
        for (const SoundEntry& entry : FSounds) {
            SoundEntry& mine = copy.emplace_back(entry);
            // The copied entry still points at the source's samples; this gives the destination
            // its own.
            mine.Data = std::make_shared<SampleData>(*entry.Data);
        }
    } catch (const std::bad_alloc&) {
        throw ui::Error("TSoundTable.AssignTo failed");
    }
    // Moved in only when complete, so running out of memory leaves the destination empty rather
    // than half filled.
    dest.FSounds = std::move(copy);
    dest.signature_ = signature_;
}

void SoundTable::Add(SoundEntry entry) {
    // The upper bound is what the signed 32-bit DataSize can hold.
    if (!entry.Data || entry.Data->empty() ||
        entry.Data->size() > static_cast<std::size_t>(INT32_MAX)) {
        throw ui::Error(kNoData);
    }
    // Replaces whatever size the caller's entry carried, keeping the header true to the samples.
    entry.DataSize = static_cast<std::int32_t>(entry.Data->size());
    FSounds.push_back(std::move(entry));
}

}  // namespace sound
