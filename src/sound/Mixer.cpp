#include "sound/Mixer.h"

#include <algorithm>

namespace sound {

void mixVoices(std::span<Voice> voices, std::span<float> out) noexcept {
    std::fill(out.begin(), out.end(), 0.0f);
    const std::size_t frames = out.size() / 2;
    for (Voice& v : voices) {
        if (!v.playing) {
            continue;
        }
        const std::size_t n = std::min(frames, v.frames - std::min(v.position, v.frames));
        if (n > 0) {
            const float* src = v.samples + 2 * v.position;
            for (std::size_t i = 0; i < n; ++i) {
                out[2 * i] += src[2 * i] * v.gainLeft;
                out[2 * i + 1] += src[2 * i + 1] * v.gainRight;
            }
            v.position += n;
        }
        if (v.position >= v.frames) {
            v.playing = false;
            v.position = 0;
        }
    }
}

}  // namespace sound
