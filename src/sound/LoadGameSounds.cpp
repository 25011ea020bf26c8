// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#include "sound/LoadGameSounds.h"

#include "ui/Error.h"

namespace sound {

bool loadGameSounds(SoundLib& library, GameAudio& audio, const std::string& fileName) {
    return loadGameSounds(library, audio, fileName, -1, {});
}

bool loadGameSounds(SoundLib& library, GameAudio& audio, const std::string& fileName, int first,
                    const std::function<void()>& whenFirst) {
    bool read = true;
    try {
        library.LoadFromFile(fileName);
    } catch (const ui::Error&) {
        read = false;
    }
    bool attached = true;
    try {
        // No sound is played from a library that failed to load.
        audio.SetSoundLibrary(&library, first, read ? whenFirst : std::function<void()>{});
    } catch (const ui::Error&) {
        attached = false;
    }
    return read && attached;
}

}  // namespace sound
