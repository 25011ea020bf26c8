// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#pragma once
// How loud each sound of the game's library is meant to be, as played
// (after its Volume and Pan, at 44.1 kHz stereo), in LUFS (ITU-R BS.1770),
// and which cues the game starts at the same moment. The library is made to
// these figures; the tests and the figure sheet measure it against them.
//
// Music and the background bed sit under the effects; the frequent game
// sounds are clear over the bed; a scare is loud but never the loudest
// moment by far; the row clear, start and game-over stings lead.

#include <array>

#include "scene/Cues.h"

namespace sound::synth {

// Short sounds are judged by their loudest 400 ms (momentary loudness),
// music and loops by their whole length (integrated, gated).
enum class Measure { Momentary, Integrated };

struct LevelTarget {
    scene::Cue cue;
    Measure measure;
    double lufs;
};

using scene::Cue;

inline constexpr std::array<LevelTarget, 25> kLevelTargets{{
    {Cue::ShiftClick, Measure::Momentary, -24.0},
    {Cue::TurnRattle, Measure::Momentary, -22.0},
    {Cue::GameMusic, Measure::Integrated, -22.0},
    {Cue::GameOverSting, Measure::Momentary, -14.0},
    {Cue::TitleMusic, Measure::Integrated, -21.0},
    {Cue::HighScoreSting, Measure::Momentary, -14.0},
    {Cue::StartToll, Measure::Momentary, -14.0},
    {Cue::RowShriek, Measure::Momentary, -14.0},
    {Cue::RowFanfare, Measure::Momentary, -15.0},
    {Cue::ShriekScream, Measure::Momentary, -17.0},
    {Cue::DoorCreak, Measure::Momentary, -23.0},
    {Cue::Whisper, Measure::Momentary, -22.0},
    {Cue::GhostWail, Measure::Momentary, -19.0},
    {Cue::Moan, Measure::Momentary, -22.0},
    {Cue::MaleScream, Measure::Momentary, -18.5},
    {Cue::Cackle, Measure::Momentary, -21.0},
    {Cue::WindLoop, Measure::Integrated, -33.0},
    {Cue::DroneLoop, Measure::Integrated, -34.0},
    {Cue::HowlLoop, Measure::Integrated, -34.0},
    {Cue::CloudWhoosh, Measure::Momentary, -17.0},
    {Cue::ShortScream, Measure::Momentary, -17.0},
    {Cue::DistantBell, Measure::Momentary, -24.0},
    {Cue::Thunder, Measure::Momentary, -17.0},
    {Cue::EatCrunch, Measure::Momentary, -19.5},
    {Cue::LockThud, Measure::Momentary, -21.0},
}};

// How far a sound may land from its target, in LU, once the library holds
// it (quantisation and the headroom given to groups move it a little).
inline constexpr double kLevelTolerance = 1.5;

// No single cue, and no group of cues started together, goes past this.
inline constexpr double kTruePeakCeiling = -1.0;
// No single cue's transient comes within 3 dB of the ceiling: the game
// plays the frequent ones over music and bed, where the master stage's
// limiter would otherwise act on them.
inline constexpr double kTransientCap = kTruePeakCeiling - 3.5;

struct CueGroup {
    const char* what;
    std::array<Cue, 4> cues;
    int count;
};

// Cues the game starts in one handler, and the bed that plays under the
// title music: each group is measured started at the same instant.
inline constexpr std::array<CueGroup, 9> kStartedTogether{{
    {"row clear", {Cue::LockThud, Cue::RowShriek, Cue::RowFanfare}, 3},
    {"row clear, then a cloud piece", {Cue::LockThud, Cue::RowShriek, Cue::RowFanfare, Cue::CloudWhoosh}, 4},
    {"scare effect 6", {Cue::GhostWail, Cue::Moan, Cue::MaleScream, Cue::Cackle}, 4},
    {"start with a cloud piece", {Cue::StartToll, Cue::CloudWhoosh}, 2},
    {"game over with a place", {Cue::GameOverSting, Cue::HighScoreSting}, 2},
    {"game over without a place", {Cue::GameOverSting, Cue::TurnRattle}, 2},
    {"lock, then a cloud piece", {Cue::LockThud, Cue::CloudWhoosh}, 2},
    {"background bed", {Cue::WindLoop, Cue::DroneLoop, Cue::HowlLoop}, 3},
    {"title music over the bed", {Cue::TitleMusic, Cue::WindLoop, Cue::DroneLoop, Cue::HowlLoop}, 4},
}};

// Cues the game starts one after the other, at whatever offset its timers
// allow (a fall interval, an ambience tick, a key): the second set starts
// any time from 0 to kLongestOffsetMs after the first, in kOffsetStepMs
// steps. A cue of the second set that the first already started is
// replayed, cutting the first's, except the row fanfare, which is played
// and so goes on as it was.
struct CueSequence {
    const char* what;
    CueGroup first;
    CueGroup then;
};

inline constexpr int kLongestOffsetMs = 1000;
inline constexpr int kOffsetStepMs = 10;
inline constexpr Cue kGoesOnWhenPlayedAgain = Cue::RowFanfare;

inline constexpr CueGroup kRowClear{"row clear", {Cue::LockThud, Cue::RowShriek, Cue::RowFanfare}, 3};

inline constexpr std::array<CueSequence, 6> kStartedInTurn{{
    {"a row clear, then another", kRowClear, kRowClear},
    {"a cloud piece, then a row clear", {"cloud", {Cue::CloudWhoosh}, 1}, kRowClear},
    {"a row clear, then a cloud piece", kRowClear, {"cloud", {Cue::CloudWhoosh}, 1}},
    {"thunder, then a row clear", {"thunder", {Cue::Thunder}, 1}, kRowClear},
    {"a row clear, then thunder", kRowClear, {"thunder", {Cue::Thunder}, 1}},
    {"a row clear, then game over", kRowClear, {"game over", {Cue::GameOverSting, Cue::HighScoreSting}, 2}},
}};

}  // namespace sound::synth
