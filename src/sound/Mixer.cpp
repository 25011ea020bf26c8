// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#include "sound/Mixer.h"

#include <algorithm>

#include "sound/Upsample.h"

namespace sound {
namespace {

// Full scale of a 16-bit sample. A power of two, so scaling the gain by it
// rounds exactly as scaling the sample would.
constexpr float kSampleScale = 1.0f / 32768.0f;

}  // namespace

void mixVoices(std::span<Voice> voices, std::span<float> out) noexcept {
    std::fill(out.begin(), out.end(), 0.0f);
    const std::size_t frames = out.size() / 2;
    for (Voice& v : voices) {
        if (!v.playing) {
            continue;
        }
        const std::size_t n = std::min(frames, v.frames - std::min(v.position, v.frames));
        if (n > 0) {
            const float left = v.gainLeft * v.level * kSampleScale;
            const float right = v.gainRight * v.level * kSampleScale;
            const auto channels = static_cast<std::size_t>(v.channels);
            const std::size_t stored = v.frames / static_cast<std::size_t>(std::max(v.factor, 1));
            // A voice without its filter plays its samples as they are.
            addUpsampled({v.samples, stored * channels}, v.channels, v.taps ? v.factor : 1, v.taps, v.position, n,
                         left, right, out.data());
            v.position += n;
        }
        if (v.position >= v.frames) {
            v.playing = false;
            v.position = 0;
        }
    }
}

}  // namespace sound
