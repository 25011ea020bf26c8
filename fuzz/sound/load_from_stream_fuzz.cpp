// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

// Feeds arbitrary bytes to the sound library reader. Whatever the input,
// the reader must not crash, must not allocate beyond what the input holds,
// must leave the table empty when it fails, and when it succeeds must write
// back exactly the bytes it consumed.

#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "sound/MemoryStream.h"
#include "sound/SoundTable.h"
#include "ui/Error.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    sound::MemoryStream in({data, size});
    sound::SoundTable table;
    try {
        table.LoadFromStream(in);
    } catch (const ui::Error&) {
        if (table.FCount() != 0) {
            std::abort();
        }
        return 0;
    }
    sound::MemoryStream out;
    table.SaveToStream(out);
    const auto& written = out.bytes();
    if (written.size() != in.position() || std::memcmp(written.data(), data, written.size()) != 0) {
        std::abort();
    }
    return 0;
}
