// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#pragma once
// Sound components that play nothing: every request is accepted and kept in
// order, so that a test can read which cues the game asked for. Given a
// clock and a length, the title music also keeps time as a buffer would: a
// play that finds it ended starts it again, and playingFor tells how long
// it has left.

#include <algorithm>
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "app/AudioComponents.h"
#include "ui/Clock.h"
#include "ui/Error.h"

namespace app {

class SilentAudio : public AudioComponents, public scene::SoundCues {
public:
    scene::SoundCues& cues() override { return *this; }
    bool loadGameSounds(const std::function<void()>& titleMusicReady) override {
        if (beforeLoad) beforeLoad();
        loaded = !failLoad;
        attached = true;  // attached even after a failed load, with what it holds
        if (loaded && !failAttach && sounds > scene::cueNumber(scene::Cue::TitleMusic) && titleMusicReady)
            titleMusicReady();
        return loaded && !failAttach;
    }
    void play(scene::Cue cue) override {
        request("play", cue);
        if (timed(cue) && playingFor(cue) == 0) titleMusicStarts.push_back(clock->now());
    }
    void replay(scene::Cue cue) override {
        request("replay", cue);
        if (timed(cue)) titleMusicStarts.push_back(clock->now());
    }
    void stop(scene::Cue cue) override {
        request("stop", cue);
        if (timed(cue)) titleMusicStarts.clear();  // (stopping and resuming is not modelled)
    }
    long long playingFor(scene::Cue cue) override {
        if (!timed(cue) || failPlay || !attached || !loaded || titleMusicStarts.empty()) return 0;
        return std::max(0LL, titleMusicStarts.back() + titleMusicMs - clock->now());
    }
    void setMasterGain(float gain) override { masterGain = gain; }
    void setCueGain(scene::Cue cue, float gain) override {
        cueGains[static_cast<std::size_t>(scene::cueNumber(cue))] = gain;
    }

    std::vector<std::string> log;  // "play TitleMusic", "stop GameOverSting", ...
    float masterGain = 1.0f;       // as the form last set it
    std::array<float, scene::CueCount> cueGains = [] {
        std::array<float, scene::CueCount> a{};
        a.fill(1.0f);
        return a;
    }();  // each cue's group gain, as the form last set it
    bool loaded = false;
    bool attached = false;
    bool failLoad = false;
    bool failAttach = false;
    bool failPlay = false;  // every request fails as with no buffers
    int sounds = scene::CueCount;  // how many sounds the library holds
    std::function<void()> beforeLoad;  // runs as the library is about to be read
    const ui::Clock* clock = nullptr;
    long long titleMusicMs = 0;
    std::vector<long long> titleMusicStarts;  // when each play or replay (re)started it

private:
    bool timed(scene::Cue cue) const { return clock && titleMusicMs > 0 && cue == scene::Cue::TitleMusic; }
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
