// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#pragma once
// A sound library in memory: the signature and the sounds in file order.
//
// File layout (all numbers little-endian, no padding, nothing after the
// last record):
//   0  4  signature "SL10" (accepted in any letter case, written as held)
//   4  4  FCount, signed
//   8  …  FCount records: the 44-byte header of SoundEntry, then DataSize
//         bytes of samples
//
// Every failure throws ui::Error with the message the game shows, and a
// failed LoadFromStream leaves the table empty.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "sound/SoundEntry.h"
#include "sound/Stream.h"

namespace sound {

class SoundTable {
public:
    using Signature = std::array<char, 4>;
    static constexpr Signature kSignature{'S', 'L', '1', '0'};

    // Replaces the table with the library read from the stream's position.
    void LoadFromStream(Stream& stream);
    // Opens the file for reading only and reads it; a file that cannot be
    // opened fails with "Cannot open file <name>" and leaves the table as is.
    void LoadFromFile(const std::string& fileName);
    // Writes the table in the layout above.
    void SaveToStream(Stream& stream) const;
    // Frees every sound; afterwards FCount is 0. The signature stays.
    void Clear();

    [[nodiscard]] std::int32_t FCount() const { return static_cast<std::int32_t>(FSounds.size()); }
    [[nodiscard]] const Signature& FSignature() const { return signature_; }
    // A copy of the entry at index 0 … FCount - 1 that shares its Data with
    // the table; any other index throws ui::Error.
    [[nodiscard]] SoundEntry GetSound(int index) const;
    // Clears dest and, if this table holds sounds, gives it the same
    // signature and a deep copy of every entry with its own Data.
    void AssignTo(SoundTable& dest) const;

    // Appends a sound whose DataSize is taken from its Data (at least one
    // byte); used by tools that build libraries.
    void Add(SoundEntry entry);

private:
    Signature signature_ = kSignature;
    std::vector<SoundEntry> FSounds;
};

}  // namespace sound
