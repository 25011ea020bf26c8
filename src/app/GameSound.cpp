// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#include "app/GameSound.h"

#include <malloc.h>

#include <utility>

#include "sound/StoredSounds.h"

namespace app {

GameSound::GameSound(std::string libraryFile) : libraryFile_(std::move(libraryFile)) {
    // The stored sounds go in before the library is handed to the audio component, so that it has
    // sounds to work with from the start.
    SoundLib1.SetSounds(sound::storedSceneSounds());
    GameAudio1 = sound::openGameAudio();
    GameAudio1->SetSoundLibrary(&SoundLib1);
}

bool GameSound::loadGameSounds(const std::function<void()>& titleMusicReady) {
    const bool ok = sound::loadGameSounds(SoundLib1, *GameAudio1, libraryFile_,
                                          scene::cueNumber(scene::Cue::TitleMusic), titleMusicReady);
    // Runs whether or not the loading succeeded; glibc then returns free heap memory to the
    // system.
    malloc_trim(0);
    return ok;
}

}  // namespace app
