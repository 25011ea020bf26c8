// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#include "sound/Upsample.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>

namespace sound {
namespace {

// Input samples each side of an output sample that the filter reaches.
constexpr std::size_t kZeroCrossings = (kUpsampleTaps - 1) / 2;
constexpr double kKaiserBeta = 8.0;
// Pass band as a share of the input's Nyquist frequency.
constexpr double kPassBand = 0.92;
// Input frames filtered together: a fixed count, so the compiler turns the
// inner loop into vector instructions.
constexpr std::size_t kBlock = 64;
constexpr std::size_t kLanes = 8;
static_assert(kBlock % (4 * kLanes) == 0);
using Lanes = float __attribute__((vector_size(kLanes * sizeof(float))));

// Eight floats from anywhere (a vector register needs no alignment here).
void loadLanes(Lanes& v, const float* p) { std::memcpy(&v, p, sizeof v); }
double besselI0(double x) {
    double sum = 1.0;
    double term = 1.0;
    for (int k = 1; k < 30; ++k) {
        term *= (x / (2.0 * k)) * (x / (2.0 * k));
        sum += term;
    }
    return sum;
}

}  // namespace

std::vector<float> upsampleTaps(int factor) {
    const int f = std::clamp(factor, 1, kMaxUpsampleFactor);
    const auto z = static_cast<int>(kZeroCrossings);
    const double half = static_cast<double>(z * f + f);
    const double cutoff = kPassBand / (2.0 * f);  // in cycles per output sample
    std::vector<float> taps(static_cast<std::size_t>(f) * kUpsampleTaps);
    for (int p = 0; p < f; ++p) {
        double sum = 0.0;
        std::vector<double> h(kUpsampleTaps);
        for (std::size_t k = 0; k < kUpsampleTaps; ++k) {
            // taps[p][k] weighs input m - (k - kZeroCrossings) for output m * factor + p.
            const double t = static_cast<double>((static_cast<int>(k) - z) * f + p);
            const double x = 2.0 * cutoff * t;
            const double sinc = t == 0.0 ? 1.0 : std::sin(std::numbers::pi * x) / (std::numbers::pi * x);
            const double r = t / half;
            const double window = besselI0(kKaiserBeta * std::sqrt(std::max(0.0, 1.0 - r * r))) / besselI0(kKaiserBeta);
            h[k] = sinc * window;
            sum += h[k];
        }
        // Each phase passes a constant unchanged.
        for (std::size_t k = 0; k < kUpsampleTaps; ++k) {
            taps[static_cast<std::size_t>(p) * kUpsampleTaps + k] = static_cast<float>(h[k] / sum);
        }
    }
    return taps;
}

// The filter runs every period for every sound at a lower rate: on x86-64
// it is built twice, for the processors with wider vector registers and
// for the rest, and picked once when the program loads. Both do the same
// operations in the same order, so they give the same samples.
#if defined(__x86_64__) && defined(__GNUC__)
#define ND_WIDER_VECTORS __attribute__((target_clones("avx2", "default")))
#else
#define ND_WIDER_VECTORS
#endif
ND_WIDER_VECTORS void addUpsampled(std::span<const std::int16_t> in, int channels, int factor, const float* taps,
                                   std::size_t first, std::size_t n, float left, float right, float* out) noexcept {
    if (n == 0) return;
    const auto f = static_cast<std::size_t>(std::clamp(factor, 1, kMaxUpsampleFactor));
    const std::size_t ch = channels == 1 ? 1 : 2;
    const std::size_t frames = in.size() / ch;
    if (f == 1) {  // the output rate already: nothing to filter
        if (first >= frames) return;
        const std::size_t count = std::min(n, frames - first);
        const std::int16_t* from = in.data() + first * ch;
        if (ch == 1) {
            for (std::size_t i = 0; i < count; ++i) {
                const auto x = static_cast<float>(from[i]);
                out[2 * i] += x * left;
                out[2 * i + 1] += x * right;
            }
        } else {
            for (std::size_t i = 0; i < count; ++i) {
                out[2 * i] += static_cast<float>(from[2 * i]) * left;
                out[2 * i + 1] += static_cast<float>(from[2 * i + 1]) * right;
            }
        }
        return;
    }
    // Output frame m * f + p comes from input m and its neighbours.
    const std::size_t mFirst = first / f;
    const std::size_t mLast = (first + n - 1) / f;
    for (std::size_t mb = mFirst; mb <= mLast; mb += kBlock) {
        for (std::size_t c = 0; c < ch; ++c) {
            // x[j] is input frame mb - kZeroCrossings + j, silence outside the sound.
            float x[kBlock + kUpsampleTaps - 1];
            if (mb >= kZeroCrossings && mb - kZeroCrossings + std::size(x) <= frames) {
                // Inside the sound, as nearly every block is: no edge to test.
                const std::int16_t* from = in.data() + (mb - kZeroCrossings) * ch + c;
                for (std::size_t j = 0; j < std::size(x); ++j) x[j] = static_cast<float>(from[j * ch]);
            } else {
                for (std::size_t j = 0; j < std::size(x); ++j) {
                    const std::size_t i = mb + j;
                    x[j] = i >= kZeroCrossings && i - kZeroCrossings < frames
                               ? static_cast<float>(in[(i - kZeroCrossings) * ch + c])
                               : 0.0f;
                }
            }
            // A stereo channel goes to its own side (a mono sound to both).
            const float gain = c == 0 ? left : right;
            // The period's last block is often a sliver: only its groups of
            // outputs that reach the period are summed.
            const std::size_t needed = std::min(kBlock, mLast - mb + 1);
            const std::size_t summed = (needed + 4 * kLanes - 1) / (4 * kLanes) * (4 * kLanes);
            for (std::size_t p = 0; p < f; ++p) {
                const float* h = taps + p * kUpsampleTaps;
                // Outputs in groups of eight, each summed over the taps in
                // order, in vector registers; four groups side by side, so
                // no sum waits for the one before it.
                float acc[kBlock];
                for (std::size_t t0 = 0; t0 < summed; t0 += 4 * kLanes) {
                    Lanes s0 = {}, s1 = {}, s2 = {}, s3 = {};
                    for (std::size_t j = 0; j < kUpsampleTaps; ++j) {
                        const float w = h[kUpsampleTaps - 1 - j];
                        const float* at = x + t0 + j;
                        Lanes in0, in1, in2, in3;
                        loadLanes(in0, at);
                        loadLanes(in1, at + kLanes);
                        loadLanes(in2, at + 2 * kLanes);
                        loadLanes(in3, at + 3 * kLanes);
                        s0 += w * in0;
                        s1 += w * in1;
                        s2 += w * in2;
                        s3 += w * in3;
                    }
                    std::memcpy(acc + t0, &s0, sizeof s0);
                    std::memcpy(acc + t0 + kLanes, &s1, sizeof s1);
                    std::memcpy(acc + t0 + 2 * kLanes, &s2, sizeof s2);
                    std::memcpy(acc + t0 + 3 * kLanes, &s3, sizeof s3);
                }
                // The block's outputs that fall in [first, first + n).
                std::size_t t = 0;
                while (t < kBlock && (mb + t) * f + p < first) ++t;
                std::size_t end = needed;
                while (end > t && (mb + end - 1) * f + p >= first + n) --end;
                if (t >= end) continue;
                std::size_t k = 2 * ((mb + t) * f + p - first);  // where its frame lies in out
                if (ch == 1) {
                    for (; t < end; ++t, k += 2 * f) {
                        out[k] += acc[t] * left;
                        out[k + 1] += acc[t] * right;
                    }
                } else {
                    for (k += c; t < end; ++t, k += 2 * f) out[k] += acc[t] * gain;
                }
            }
        }
    }
}

std::vector<float> upsample(std::span<const std::int16_t> in, int channels, int factor) {
    const std::size_t ch = channels == 1 ? 1 : 2;
    const auto f = static_cast<std::size_t>(std::clamp(factor, 1, kMaxUpsampleFactor));
    const std::size_t frames = in.size() / ch * f;
    std::vector<float> out(2 * frames);
    const std::vector<float> taps = upsampleTaps(factor);
    addUpsampled(in.first(in.size() / ch * ch), channels, factor, taps.data(), 0, frames, 1.0f / 32768.0f,
                 1.0f / 32768.0f, out.data());
    return out;
}

}  // namespace sound
