// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#pragma once
// The mixer: one voice per sound, each with its own position, summed into
// the output period (the master stage after it keeps the sum in range).
// Voices hold 16-bit samples, mono or stereo, at the sound's own rate
// when that is a whole fraction of the output rate (raised to it here, as
// they are mixed) and at the output rate otherwise; they become float
// here. It never allocates and never blocks, so it can run inside the
// audio callback.
//
// Nothing is ever cut: what a stop or a replay takes away goes on for a
// few milliseconds as a tail that fades out (VoiceRequests.h), a resumed
// sound fades in, and a sound that loops, or carries on into a fresh
// start, has its old pass play out under the new one.

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "sound/OutputFormat.h"

namespace sound {

// How a playing sound meets the end of its samples.
enum class Join : std::uint8_t {
    Ends,       // it stops and goes back to its beginning
    Loops,      // its last kJoinFrames play under its first: the library's
                // loops hold complementary fades there, so the sum is the
                // loop unbroken
    CarriesOn,  // as Ends; but asked to play during its last kCarryOnFrames
                // it starts afresh at once while the old pass plays out
};

// A stop or a replay fades out over this (5 ms), a resume fades in over it.
inline constexpr std::size_t kFadeFrames = kOutputRate / 200;
// The overlap of a loop's end with its start (2 ms at the output rate; the
// library writes its loops with it, at whatever rate they are stored).
inline constexpr std::size_t kJoinFrames = 88;
// A sound that carries on restarts when asked during its last 500 ms.
inline constexpr std::size_t kCarryOnFrames = kOutputRate / 2;

// What is left of a pass that no longer owns the voice: it plays on from
// `position` for `left` frames, either at full level to its end or fading
// out (a raised cosine over kFadeFrames, `fadeAt` frames into it).
struct Tail {
    std::size_t position = 0;
    std::size_t left = 0;  // 0: the slot is free
    bool fading = false;
    std::size_t fadeAt = 0;
};

// The level of a fade-out `at` frames into it (1 at 0, 0 at kFadeFrames);
// a fade-in is the same curve from its end.
[[nodiscard]] float fadeOutLevel(std::size_t at) noexcept;

struct Voice {
    const std::int16_t* samples = nullptr;  // interleaved, `channels` a frame, at the output rate / factor
    int channels = 2;                       // 1 (played on both sides) or 2
    std::size_t frames = 0;                 // at the output rate: factor times the stored frames
    std::size_t position = 0;               // next frame to play, at the output rate
    bool playing = false;
    float gainLeft = 1.0f;
    float gainRight = 1.0f;
    int factor = 1;                // output rate / the samples' rate
    const float* taps = nullptr;   // the filter for that factor (upsampleTaps), when it is above 1
    // The player's level for the sound's group (music, scares, ...), on top
    // of its own gains; 0 mutes it. It changes what is heard only: the
    // voice advances, ends and stops the same at any level.
    float level = 1.0f;
    Join join = Join::Ends;
    std::size_t fadeInLeft = 0;    // frames of the resume's fade-in still to come
    std::array<Tail, 2> tails{};   // passes still sounding out
};

// Fills `out` (interleaved stereo, out.size() / 2 frames) with the playing
// voices and their tails, advancing each. A voice that reaches its end
// stops and goes back to its beginning, unless it loops.
void mixVoices(std::span<Voice> voices, std::span<float> out) noexcept;

}  // namespace sound
