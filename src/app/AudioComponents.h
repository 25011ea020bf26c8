// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#pragma once
// The window's two sound components as the form uses them: the library
// component (SoundLib1) that reads the sound library file, and the audio
// component (GameAudio1) that plays its sounds by number.

#include <functional>

#include "scene/SoundCues.h"

namespace app {

class AudioComponents {
public:
    virtual ~AudioComponents() = default;
    // GameAudio1: play, replay and stop by cue number.
    virtual scene::SoundCues& cues() = 0;
    // Reads "dat/snd.sdl" into SoundLib1, then attaches SoundLib1 to
    // GameAudio1 (every buffer made anew); false when either step failed.
    // The title music's buffer is made first: titleMusicReady runs as soon
    // as it exists, while the others are still to be made, and only for a
    // library that was read and accepted. It must not throw.
    virtual bool loadGameSounds(const std::function<void()>& titleMusicReady) = 0;
    // The gain after GameAudio1's mix: the player's volume, 0 with the
    // sound off. What plays and when is not changed by it.
    virtual void setMasterGain(float gain) = 0;
    // The player's level of one cue (its sound group's gain), multiplied
    // with the master gain in the mix; it too changes nothing but the output.
    virtual void setCueGain(scene::Cue cue, float gain) = 0;
};

}  // namespace app
