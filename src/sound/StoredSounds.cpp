// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#include "sound/StoredSounds.h"

#include "files/EmbeddedPages.h"
#include "sound/MemoryStream.h"

extern "C" {
extern const std::uint8_t nd_stored_scene_sounds[];
extern const std::uint64_t nd_stored_scene_sounds_size;
}

namespace sound {

std::span<const std::uint8_t> storedSceneSoundBytes() {
    return {nd_stored_scene_sounds, static_cast<std::size_t>(nd_stored_scene_sounds_size)};
}

SoundTable storedSceneSounds() {
    MemoryStream stream(storedSceneSoundBytes());
    SoundTable table;
    table.LoadFromStream(stream);
    // The table holds its own copy: the stored bytes' pages go back.
    files::releaseEmbeddedPages(nd_stored_scene_sounds, 0, storedSceneSoundBytes().size());
    return table;
}

}  // namespace sound
