// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#pragma once
// The window's real sound components: SoundLib1 holding the small stored
// library until the game's file is read, and GameAudio1 on the SDL device.

#include <memory>
#include <string>

#include "app/AudioComponents.h"
#include "sound/GameAudio.h"
#include "sound/LoadGameSounds.h"
#include "sound/SoundLib.h"

namespace app {

class GameSound : public AudioComponents {
public:
    // Opens the sound device (a silent one on a machine without sound
    // output) and makes buffers for the stored sounds; throws ui::Error
    // with the device's message when a device is there but cannot open.
    // The game's library is read from libraryFile when the window is
    // activated.
    explicit GameSound(std::string libraryFile = sound::kGameLibraryFile);

    scene::SoundCues& cues() override { return *GameAudio1; }
    // Also hands back to the system the memory that reading the file and
    // making the buffers used for a moment.
    bool loadGameSounds(const std::function<void()>& titleMusicReady) override;
    void setMasterGain(float gain) override { GameAudio1->SetMasterGain(gain); }
    void setCueGain(scene::Cue cue, float gain) override { GameAudio1->SetSoundLevel(scene::cueNumber(cue), gain); }

    // The audio component itself, for the output level and for tests.
    [[nodiscard]] sound::GameAudio& gameAudio() { return *GameAudio1; }

private:
    std::string libraryFile_;
    sound::SoundLib SoundLib1;
    std::unique_ptr<sound::GameAudio> GameAudio1;
};

}  // namespace app
