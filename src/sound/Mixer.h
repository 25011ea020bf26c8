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

#include <cstddef>
#include <cstdint>
#include <span>

namespace sound {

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
};

// Fills `out` (interleaved stereo, out.size() / 2 frames) with the playing
// voices, advancing each. A voice that reaches its end stops and goes back
// to its beginning.
void mixVoices(std::span<Voice> voices, std::span<float> out) noexcept;

}  // namespace sound
