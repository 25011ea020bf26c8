#include "app/GameSound.h"

#include <utility>

#include "sound/StoredSounds.h"

namespace app {

GameSound::GameSound(std::string libraryFile) : libraryFile_(std::move(libraryFile)) {
    SoundLib1.SetSounds(sound::storedSceneSounds());
    GameAudio1 = sound::openGameAudio();
    GameAudio1->SetSoundLibrary(&SoundLib1);
}

}  // namespace app
