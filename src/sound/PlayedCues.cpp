// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#include "sound/PlayedCues.h"

#include <algorithm>

#include "sound/GameAudio.h"
#include "sound/NullAudioDevice.h"
#include "sound/OutputFormat.h"

namespace sound {

// Plays the cues through a private audio component and collects what its null device renders.
std::vector<float> playTogether(SoundLib& library, std::span<const scene::Cue> cues, double maxSeconds) {
    auto owned = std::make_unique<NullAudioDevice>();
    // Taken before the move, since the loop below still pulls from the device once the component
    // owns it.
    NullAudioDevice& device = *owned;
    GameAudio audio(std::move(owned));
    audio.SetSoundLibrary(&library);
    for (scene::Cue c : cues) {
        audio.play(c);
    }
    std::vector<float> out;
    std::vector<float> period(kPeriodFrames * kOutputChannels);
    // Counts floats, not frames: 60 seconds give 5,292,000. Whole periods are appended, so the
    // result can end slightly above, here at 5,292,032.
    const auto limit = static_cast<std::size_t>(maxSeconds * kOutputRate) * kOutputChannels;
    auto anyPlaying = [&] {
        return std::any_of(cues.begin(), cues.end(),
                           [&](scene::Cue c) { return audio.Buffer(scene::cueNumber(c)).Playing(); });
    };
    while (anyPlaying() && out.size() < limit) {
        device.pull(period);
        out.insert(out.end(), period.begin(), period.end());
    }
    return out;
}

}  // namespace sound
