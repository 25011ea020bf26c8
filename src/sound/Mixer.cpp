// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#include "sound/Mixer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "sound/Upsample.h"

namespace sound {
namespace {

// Full scale of a 16-bit sample. A power of two, so scaling the gain by it
// rounds exactly as scaling the sample would.
constexpr float kSampleScale = 1.0f / 32768.0f;

// Frames of a ramp made at a time, on the stack.
constexpr std::size_t kRampChunk = 256;

// How the level of a run of frames moves.
struct Ramp {
    enum Kind { None, FadeIn, FadeOut } kind = None;
    std::size_t at = 0;  // frames into the fade at the run's first frame
};

// Adds n frames of the voice's sound from `position` into out, levelled by
// the ramp.
void addPass(const Voice& v, std::size_t position, std::size_t n, Ramp ramp, float* out) noexcept {
    if (n == 0) return;
    // The group's level multiplies the sound's own gains.
    const float left = v.gainLeft * v.level * kSampleScale;
    const float right = v.gainRight * v.level * kSampleScale;
    const auto channels = static_cast<std::size_t>(v.channels);
    const std::size_t stored = v.frames / static_cast<std::size_t>(std::max(v.factor, 1));
    const std::span<const std::int16_t> in{v.samples, stored * channels};
    // A voice without its filter plays its samples as they are.
    const int factor = v.taps ? v.factor : 1;
    if (ramp.kind == Ramp::None) {
        addUpsampled(in, v.channels, factor, v.taps, position, n, left, right, out);
        return;
    }
    for (std::size_t done = 0; done < n;) {
        float chunk[2 * kRampChunk] = {};
        const std::size_t m = std::min(kRampChunk, n - done);
        addUpsampled(in, v.channels, factor, v.taps, position + done, m, left, right, chunk);
        for (std::size_t i = 0; i < m; ++i) {
            const std::size_t at = ramp.at + done + i;
            const float g = ramp.kind == Ramp::FadeOut ? fadeOutLevel(at) : fadeOutLevel(kFadeFrames - std::min(at, kFadeFrames));
            out[2 * (done + i)] += chunk[2 * i] * g;
            out[2 * (done + i) + 1] += chunk[2 * i + 1] * g;
        }
        done += m;
    }
}

// Plays a tail into out[from, to) frames; frees its slot once it is done.
void playTail(const Voice& v, Tail& t, std::size_t from, std::size_t to, float* out) noexcept {
    const std::size_t n = std::min(to - from, t.left);
    addPass(v, t.position, n, t.fading ? Ramp{Ramp::FadeOut, t.fadeAt} : Ramp{}, out + 2 * from);
    t.position += n;
    t.left -= n;
    if (t.fading) t.fadeAt += n;
}

// Plays the voice's own pass into out[0, frames).
void playMain(Voice& v, std::size_t frames, float* out) noexcept {
    std::size_t done = 0;
    while (done < frames && v.playing) {
        const bool loops = v.join == Join::Loops && v.frames > 2 * kJoinFrames;
        const std::size_t end = loops ? v.frames - kJoinFrames : v.frames;
        std::size_t n = std::min(frames - done, end - std::min(v.position, end));
        if (v.fadeInLeft > 0) {
            const std::size_t m = std::min(n, v.fadeInLeft);
            addPass(v, v.position, m, Ramp{Ramp::FadeIn, kFadeFrames - v.fadeInLeft}, out + 2 * done);
            v.fadeInLeft -= m;
            v.position += m;
            done += m;
            n -= m;
        }
        addPass(v, v.position, n, Ramp{}, out + 2 * done);
        v.position += n;
        done += n;
        if (v.position < end) continue;
        if (loops) {
            // The end plays out under the new start.
            Tail& t = v.tails[0].left == 0 ? v.tails[0] : v.tails[1];
            t = Tail{v.position, v.frames - v.position, false, 0};
            playTail(v, t, done, frames, out);
            v.position = 0;
        } else {
            v.playing = false;
            v.position = 0;
        }
    }
}

}  // namespace

float fadeOutLevel(std::size_t at) noexcept {
    if (at >= kFadeFrames) return 0.0f;
    const double x = std::numbers::pi * static_cast<double>(at) / static_cast<double>(kFadeFrames);
    return static_cast<float>(0.5 + 0.5 * std::cos(x));
}

void mixVoices(std::span<Voice> voices, std::span<float> out) noexcept {
    std::fill(out.begin(), out.end(), 0.0f);
    const std::size_t frames = out.size() / 2;
    for (Voice& v : voices) {
        for (Tail& t : v.tails) {
            if (t.left > 0) playTail(v, t, 0, frames, out.data());
        }
        if (v.playing) playMain(v, frames, out.data());
    }
}

}  // namespace sound
