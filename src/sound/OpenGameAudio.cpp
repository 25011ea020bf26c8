#include "sound/GameAudio.h"
#include "sound/SdlAudioDevice.h"

namespace sound {

std::unique_ptr<GameAudio> openGameAudio() {
    return std::make_unique<GameAudio>(std::make_unique<SdlAudioDevice>());
}

}  // namespace sound
