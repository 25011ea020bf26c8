// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#pragma once
// What play, replay and stop do to a voice (called under the device lock).
// Whether it plays and from where is exactly as the requests always said;
// only the edges are softened: what a stop or a replay takes away fades out
// over kFadeFrames as a tail, and a sound resumed where it stopped fades in
// over the same. A sound started from its beginning needs no fade: every
// sound of the library starts at silence.

#include "sound/Mixer.h"

namespace sound {

// Starts the voice unless it is playing, where it stands. A playing voice
// that carries on and is in its last kCarryOnFrames starts afresh instead,
// its old pass playing out beside the new one.
void playVoice(Voice& v) noexcept;
// From its beginning, whatever it was doing.
void replayVoice(Voice& v) noexcept;
// Stops it where it stands; Position stays.
void stopVoice(Voice& v) noexcept;
// Changes how the voice meets its end, from its next join on.
void setVoiceJoin(Voice& v, Join join) noexcept;

}  // namespace sound
