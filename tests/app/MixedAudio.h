// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#pragma once
// The window's sound components with the real audio component and the
// game's own library, on a device that mixes only when the test pulls: the
// form's timers run on the manual clock, and the test decides how fast the
// device takes its samples.

#include <memory>
#include <string>

#include "app/AudioComponents.h"
#include "sound/GameAudio.h"
#include "sound/LoadGameSounds.h"
#include "sound/NullAudioDevice.h"
#include "sound/SoundLib.h"

namespace apptest {

class MixedAudio : public app::AudioComponents {
public:
    explicit MixedAudio(std::string libraryFile) : libraryFile_(std::move(libraryFile)) {
        auto owned = std::make_unique<sound::NullAudioDevice>();
        device = owned.get();
        audio = std::make_unique<sound::GameAudio>(std::move(owned));
    }
    scene::SoundCues& cues() override { return *audio; }
    bool loadGameSounds(const std::function<void()>& titleMusicReady) override {
        return sound::loadGameSounds(lib, *audio, libraryFile_, scene::cueNumber(scene::Cue::TitleMusic),
                                     titleMusicReady);
    }
    void setMasterGain(float gain) override { audio->SetMasterGain(gain); }
    void setCueGain(scene::Cue cue, float gain) override { audio->SetSoundLevel(scene::cueNumber(cue), gain); }

    sound::NullAudioDevice* device = nullptr;
    sound::SoundLib lib;
    std::unique_ptr<sound::GameAudio> audio;

private:
    std::string libraryFile_;
};

}  // namespace apptest
