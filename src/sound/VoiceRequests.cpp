// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#include "sound/VoiceRequests.h"

#include <algorithm>

namespace sound {
namespace {

// A free slot; with none free, the one nearest its end (two passes of a
// sound still sounding out besides the one playing is already rare).
Tail& slotFor(Voice& v) noexcept {
    Tail* best = &v.tails[0];
    for (Tail& t : v.tails) {
        if (t.left == 0) return t;
        if (t.left < best->left) best = &t;
    }
    return *best;
}

// Where a fade-out of the voice's own pass starts: at the level it has
// reached, 0 unless it is still fading in.
std::size_t fadeOutFrom(const Voice& v) noexcept { return v.fadeInLeft; }

// Every tail that would play out at full level fades instead.
void fadeTails(Voice& v) noexcept {
    for (Tail& t : v.tails) {
        if (t.left > 0 && !t.fading) {
            t.fading = true;
            t.fadeAt = 0;
            t.left = std::min(t.left, kFadeFrames);
        }
    }
}

// The voice's own pass leaves as a tail that fades out from where it stands.
void fadeOutMain(Voice& v) noexcept {
    if (!v.playing || v.position >= v.frames) return;
    const std::size_t at = fadeOutFrom(v);
    slotFor(v) = Tail{v.position, std::min(kFadeFrames - at, v.frames - v.position), true, at};
}

}  // namespace

void playVoice(Voice& v) noexcept {
    if (v.playing) {
        const std::size_t left = v.frames - std::min(v.position, v.frames);
        if (v.join == Join::CarriesOn && v.position > 0 && left <= kCarryOnFrames) {
            slotFor(v) = Tail{v.position, left, false, 0};
            v.position = 0;
            v.fadeInLeft = 0;
        }
        return;
    }
    v.playing = true;
    v.fadeInLeft = v.position > 0 ? kFadeFrames : 0;
}

void replayVoice(Voice& v) noexcept {
    fadeTails(v);
    // A pass that has not sounded yet has nothing to fade.
    if (v.position > 0) fadeOutMain(v);
    v.position = 0;
    v.playing = true;
    v.fadeInLeft = 0;
}

void stopVoice(Voice& v) noexcept {
    fadeTails(v);
    fadeOutMain(v);
    v.playing = false;
    v.fadeInLeft = 0;
}

void setVoiceJoin(Voice& v, Join join) noexcept { v.join = join; }

}  // namespace sound
