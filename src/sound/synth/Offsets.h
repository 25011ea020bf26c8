// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#pragma once
// Cues placed in time as the game starts them, summed: a group started at
// one instant, or two sets started one after the other at the offset that
// makes the highest peak.

#include <cmath>
#include <cstddef>
#include <functional>
#include <span>
#include <vector>

#include "sound/synth/LevelTargets.h"

namespace sound::synth {

// A cue's signal (interleaved stereo at 44.1 kHz), by cue.
using PlayedCue = std::function<const std::vector<float>&(Cue)>;

// One cue sounding from frame `from` until frame `until` (where a replay
// cuts it, or its end).
struct Placed {
    Cue cue;
    std::size_t from;
    std::size_t until;
};

[[nodiscard]] std::vector<Placed> placeGroup(const CueGroup& g, const PlayedCue& played);
[[nodiscard]] std::vector<Placed> placeInTurn(const CueSequence& s, std::size_t offsetFrames, const PlayedCue& played);
[[nodiscard]] std::vector<float> mixOf(std::span<const Placed> placed, const PlayedCue& played);
// The placed cue that puts most into the mix's value at `frame` (interleaved
// index, as in the mix), and how much.
struct Contribution {
    Cue cue;
    float value;
    std::size_t frame;  // where in the cue's own signal
};
[[nodiscard]] Contribution largestPartAt(std::span<const Placed> placed, const PlayedCue& played,
                                         const std::vector<float>& mix, std::size_t index);

// The true peak of a mix, measured around its highest sample.
[[nodiscard]] double truePeakNear(const std::vector<float>& mix);

struct WorstOffset {
    int offsetMs = 0;
    double truePeak = -HUGE_VAL;
    std::vector<Placed> placed;
};
// Every offset of the sequence tried; the one with the highest true peak.
[[nodiscard]] WorstOffset worstOffset(const CueSequence& s, const PlayedCue& played);

}  // namespace sound::synth
