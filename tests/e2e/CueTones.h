#pragma once
// The test sound library of the play-through: every cue is a pure tone of
// its own pitch, so that a recording of the game's output tells which cues
// sounded and when. Shared by the library writer and the listener.

namespace e2e {

constexpr int kCueCount = 37;
constexpr int kSampleRate = 44100;

// 400 Hz for cue 0, then 70 Hz apart: over three analysis bins between
// neighbours, and no tone is a harmonic that matters at these levels.
constexpr double toneHz(int cue) { return 400.0 + 70.0 * cue; }

// Quiet enough that every cue of the game sounding at once stays below
// full scale, so the mixer never clips and no overtones appear.
constexpr double kToneAmplitude = 0.08;

// How long each cue sounds. The shift click is short, so that seven quick
// shifts are seven separate bursts; the title music and the ambience loops
// are long, as the game's own are.
constexpr double toneSeconds(int cue) {
    switch (cue) {
    case 7: return 0.10;   // shift, start of the fast drop
    case 8: return 0.15;   // turn, fast drop cancelled
    case 11: return 2.5;   // title music
    case 27:
    case 28:
    case 29: return 1.5;   // background loops
    case 35: return 0.25;  // a cloud block eats or touches
    default: return 0.30;
    }
}

}  // namespace e2e
