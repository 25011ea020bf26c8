// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#pragma once
// The last touches every sound of the game gets before it is levelled:
// nothing below about 30 Hz (inaudible on most speakers, it only eats
// headroom), and an end that has died away rather than one that is cut.

#include "sound/synth/Pcm.h"

namespace sound::synth {

// Removes the rumble below 30 Hz from every channel (24 dB an octave). A sound that loops is
// filtered as the loop it is, so its end still leads into its beginning.
void removeSubsonic(Draft& draft, bool loops);

// Makes a loop playable from silence and joinable without a seam: its
// first kJoinFrames (at the output rate) are copied after its end, the
// start faded in and the copy faded out with complementary ramps. It starts
// and ends at zero; the mixer plays the copy under the next start, and the
// two add up to the loop itself.
void overlapLoopJoin(Draft& draft);

// Fades the first 2 ms in, so the sound starts from silence, not from a
// step, when it is played from its beginning.
void fadeInStart(Draft& draft);

// Cuts the silence after the last moment the sound is within 60 dB of its
// peak, and fades the last 10 ms that remain, so nothing stops while it
// can still be heard.
void trimDecayedTail(Draft& draft);

}  // namespace sound::synth
