// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#pragma once
// Hears the cues of the tone library (CueTones.h) in a recording of the
// game's output: SDL's disk audio driver writes 44100 Hz, two interleaved
// 32-bit float channels. Times are seconds of the recording, from its
// first sample.
//
// Each 10 ms a Hann-windowed frame of 2048 samples is run through one
// Goertzel filter per cue pitch. A cue is heard in a frame when its
// amplitude reaches a third of the tone's; it sounds where at least three
// frames in a row hear it, gaps of up to two frames not counting.

#include <optional>
#include <string>
#include <vector>

#include "scene/Cues.h"

namespace e2e {

// The cues that sound for at least three frames within [from, to].
std::vector<scene::Cue> cuesPresent(const std::string& recording, double from, double to);
// When the cue starts sounding within [from, to]; a sound already going at
// `from` does not count.
std::optional<double> cueOnset(const std::string& recording, scene::Cue cue, double from, double to);
// How many times the cue starts sounding within [from, to].
int cueStarts(const std::string& recording, scene::Cue cue, double from, double to);
// Every 0.1 s of the whole recording, the cues that sound in it.
std::vector<std::pair<double, std::vector<scene::Cue>>> cueTimeline(const std::string& recording);

}  // namespace e2e
