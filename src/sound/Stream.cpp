// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#include "sound/Stream.h"

#include "ui/Error.h"

namespace sound {

void Stream::readExact(void* dest, std::size_t count) {
    if (count > remaining() || read(dest, count) != count) {
        throw ui::Error("Stream read error");
    }
}

}  // namespace sound
