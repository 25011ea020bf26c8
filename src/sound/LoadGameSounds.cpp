#include "sound/LoadGameSounds.h"

#include "ui/Error.h"

namespace sound {

bool loadGameSounds(SoundLib& library, GameAudio& audio, const std::string& fileName) {
    bool ok = true;
    try {
        library.LoadFromFile(fileName);
    } catch (const ui::Error&) {
        ok = false;
    }
    try {
        audio.SetSoundLibrary(&library);
    } catch (const ui::Error&) {
        ok = false;
    }
    return ok;
}

}  // namespace sound
