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
    void play(int cue) override { request("play", cue); }
    void replay(int cue) override { request("replay", cue); }
    void stop(int cue) override { request("stop", cue); }

    std::vector<std::string> log;  // "play 11", "stop 10", ...
    bool loaded = false;
    bool attached = false;
    bool failLoad = false;
    bool failAttach = false;
    bool failPlay = false;  // every request fails as with no buffers
    int sounds = 37;        // how many sounds the library holds

private:
    void request(const char* op, int cue) {
        if (failPlay || !attached || !loaded) throw ui::Error("A library must be assigned to SoundLibrary");
        if (cue < 0 || cue >= sounds)
            throw ui::Error("Sound " + std::to_string(cue) + " is not in the library of " + std::to_string(sounds) +
                            " sounds");
        log.push_back(std::string(op) + " " + std::to_string(cue));
    }
};

}  // namespace app
