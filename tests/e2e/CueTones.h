// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#pragma once
// The test sound library of the play-through: every cue is a pure tone of
// its own pitch, so that a recording of the game's output tells which cues
// sounded and when. Shared by the library writer and the listener.

#include "scene/Cues.h"

namespace e2e {

constexpr int kSampleRate = 44100;

// 400 Hz for the first cue of the library, then 70 Hz apart: over three
// analysis bins between neighbours, and no tone is a harmonic that matters
// at these levels.
constexpr double toneHz(scene::Cue cue) { return 400.0 + 70.0 * scene::cueNumber(cue); }

// Quiet enough that every cue of the game sounding at once stays below
// full scale, so the mixer never clips and no overtones appear.
constexpr double kToneAmplitude = 0.08;

// How long each cue sounds. The shift click is short, so that seven quick
// shifts are seven separate bursts; the title music and the ambience loops
// are long, as the game's own are.
constexpr double toneSeconds(scene::Cue cue) {
    using scene::Cue;
    switch (cue) {
    case Cue::ShiftClick: return 0.10;  // shift, start of the fast drop
    case Cue::TurnRattle: return 0.15;  // turn, fast drop cancelled
    case Cue::TitleMusic: return 2.5;
    case Cue::WindLoop:
    case Cue::DroneLoop:
    case Cue::HowlLoop: return 1.5;     // background loops
    case Cue::EatCrunch: return 0.25;   // a cloud block eats or touches
    default: return 0.30;
    }
}

}  // namespace e2e
