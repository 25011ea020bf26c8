#pragma once
// The window's two sound components as the form uses them: the library
// component (SoundLib1) that reads the sound library file, and the audio
// component (GameAudio1) that plays its sounds by number.

#include "scene/SoundCues.h"

namespace app {

class AudioComponents {
public:
    virtual ~AudioComponents() = default;
    // GameAudio1: play, replay and stop by cue number.
    virtual scene::SoundCues& cues() = 0;
    // Reads "dat/snd.sdl" into SoundLib1, then attaches SoundLib1 to
    // GameAudio1 (every buffer made anew); false when either step failed.
    virtual bool loadGameSounds() = 0;
};

}  // namespace app
