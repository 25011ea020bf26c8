#include "app/GameSound.h"

#include "sound/StoredSounds.h"

namespace app {

GameSound::GameSound() {
    SoundLib1.SetSounds(sound::storedSceneSounds());
    GameAudio1 = sound::openGameAudio();
    GameAudio1->SetSoundLibrary(&SoundLib1);
}

}  // namespace app
