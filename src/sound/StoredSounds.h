// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#pragma once
// The small library that the scene holds until the game's own file has
// been read: "Thud", "Knock" and "Gust", 296,394 bytes in the library
// layout, embedded into the program when it is built.

#include <cstdint>
#include <span>

#include "sound/SoundTable.h"

namespace sound {

// The stored bytes, exactly as they are kept with the scene.
[[nodiscard]] std::span<const std::uint8_t> storedSceneSoundBytes();

// The same library read into a table.
[[nodiscard]] SoundTable storedSceneSounds();

}  // namespace sound
