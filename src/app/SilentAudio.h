#pragma once
// Sound components that play nothing: every request is accepted and kept in
// order, so that a test can read which cues the game asked for.

#include <string>
#include <vector>

#include "app/AudioComponents.h"
#include "ui/Error.h"

namespace app {

class SilentAudio : public AudioComponents, public scene::SoundCues {
public:
    scene::SoundCues& cues() override { return *this; }
    bool loadGameSounds() override {
        loaded = !failLoad;
        attached = true;  // attached even after a failed load, with what it holds
        return loaded && !failAttach;
    }
    void play(scene::Cue cue) override { request("play", cue); }
    void replay(scene::Cue cue) override { request("replay", cue); }
    void stop(scene::Cue cue) override { request("stop", cue); }

    std::vector<std::string> log;  // "play TitleMusic", "stop GameOverSting", ...
    bool loaded = false;
    bool attached = false;
    bool failLoad = false;
    bool failAttach = false;
    bool failPlay = false;  // every request fails as with no buffers
    int sounds = scene::CueCount;  // how many sounds the library holds

private:
    void request(const char* op, scene::Cue cue) {
        if (failPlay || !attached || !loaded) throw ui::Error("A library must be assigned to SoundLibrary");
        const int n = scene::cueNumber(cue);
        if (n < 0 || n >= sounds)
            throw ui::Error("Sound " + std::to_string(n) + " is not in the library of " + std::to_string(sounds) +
                            " sounds");
        log.push_back(std::string(op) + " " + std::string(scene::cueName(cue)));
    }
};

}  // namespace app
