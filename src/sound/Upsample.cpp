// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#include "sound/Upsample.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <system_error>
#include <thread>

namespace sound {
namespace {

// Input samples each side of an output sample that the filter reaches.
constexpr int kZeroCrossings = 12;
constexpr double kKaiserBeta = 8.0;
// Pass band as a share of the input's Nyquist frequency.
constexpr double kPassBand = 0.92;

double besselI0(double x) {
    double sum = 1.0;
    double term = 1.0;
    for (int k = 1; k < 30; ++k) {
        term *= (x / (2.0 * k)) * (x / (2.0 * k));
        sum += term;
    }
    return sum;
}

// taps[p][k] weighs input m - (k - kZeroCrossings) for output m * factor + p.
std::vector<std::vector<float>> polyphaseTaps(int factor) {
    const int width = 2 * kZeroCrossings + 1;
    const double half = static_cast<double>(kZeroCrossings * factor + factor);
    const double cutoff = kPassBand / (2.0 * factor);  // in cycles per output sample
    std::vector<std::vector<float>> taps(static_cast<std::size_t>(factor), std::vector<float>(width));
    for (int p = 0; p < factor; ++p) {
        double sum = 0.0;
        std::vector<double> h(width);
        for (int k = 0; k < width; ++k) {
            const double t = static_cast<double>((k - kZeroCrossings) * factor + p);
            const double x = 2.0 * cutoff * t;
            const double sinc = t == 0.0 ? 1.0 : std::sin(std::numbers::pi * x) / (std::numbers::pi * x);
            const double r = t / half;
            const double window = besselI0(kKaiserBeta * std::sqrt(std::max(0.0, 1.0 - r * r))) / besselI0(kKaiserBeta);
            h[static_cast<std::size_t>(k)] = sinc * window;
            sum += h[static_cast<std::size_t>(k)];
        }
        // Each phase passes a constant unchanged.
        for (int k = 0; k < width; ++k) {
            taps[static_cast<std::size_t>(p)][static_cast<std::size_t>(k)] =
                static_cast<float>(h[static_cast<std::size_t>(k)] / sum);
        }
    }
    return taps;
}

// Output for inputs m in [begin, end) of a sound of Channels interleaved
// channels; every output sample depends only on the input, so ranges can
// be filled independently. store(out, value) writes one output sample.
template <std::size_t Channels, class Out, class Store>
void upsampleRange(std::span<const float> in, std::size_t factor, const std::vector<std::vector<float>>& taps,
                   std::ptrdiff_t begin, std::ptrdiff_t end, Out* out, Store store) {
    const auto z = static_cast<std::ptrdiff_t>(kZeroCrossings);
    const auto count = static_cast<std::ptrdiff_t>(in.size() / Channels);
    for (std::ptrdiff_t m = begin; m < end; ++m) {
        // Inputs m - kZeroCrossings … m + kZeroCrossings, clipped to the sound.
        const std::ptrdiff_t first = std::max<std::ptrdiff_t>(0, m - z);
        const std::ptrdiff_t last = std::min<std::ptrdiff_t>(count - 1, m + z);
        for (std::size_t p = 0; p < factor; ++p) {
            const std::vector<float>& h = taps[p];
            float sum[Channels] = {};
            for (std::ptrdiff_t i = first; i <= last; ++i) {
                const float w = h[static_cast<std::size_t>(m - i + z)];
                for (std::size_t c = 0; c < Channels; ++c) sum[c] += w * in[Channels * static_cast<std::size_t>(i) + c];
            }
            const std::size_t o = Channels * (static_cast<std::size_t>(m) * factor + p);
            for (std::size_t c = 0; c < Channels; ++c) store(out[o + c], sum[c]);
        }
    }
}

// Long sounds (the music) are split over a few threads.
constexpr std::size_t kFramesPerPart = 65536;
constexpr std::size_t kMaxParts = 4;

template <std::size_t Channels, class Out, class Store>
void upsampleInto(std::span<const float> in, std::size_t factor, Out* out, Store store) {
    const std::size_t n = in.size() / Channels;
    const auto taps = polyphaseTaps(static_cast<int>(factor));
    const std::size_t parts = std::clamp<std::size_t>(n / kFramesPerPart, 1, kMaxParts);
    const std::size_t step = (n + parts - 1) / parts;
    const auto range = [&](std::size_t part) {
        const auto begin = static_cast<std::ptrdiff_t>(std::min(n, part * step));
        const auto end = static_cast<std::ptrdiff_t>(std::min(n, (part + 1) * step));
        upsampleRange<Channels>(in, factor, taps, begin, end, out, store);
    };
    std::vector<std::jthread> helpers;
    for (std::size_t part = 1; part < parts; ++part) {
        try {
            helpers.emplace_back(range, part);
        } catch (const std::system_error&) {
            range(part);  // no thread to spare: do it here
        }
    }
    range(0);
    // The helpers join as they go out of scope.
}

std::int16_t to16(float v) {
    const float scaled = std::nearbyint(v * 32768.0f);
    return static_cast<std::int16_t>(std::clamp(scaled, -32768.0f, 32767.0f));
}

}  // namespace

std::vector<float> upsampleStereo(std::span<const float> frames, int factor) {
    const std::size_t n = frames.size() / 2;
    if (factor <= 1) {
        return {frames.begin(), frames.begin() + static_cast<std::ptrdiff_t>(2 * n)};
    }
    const auto f = static_cast<std::size_t>(factor);
    std::vector<float> out(2 * n * f);
    upsampleInto<2>(frames.first(2 * n), f, out.data(), [](float& o, float v) { o = v; });
    return out;
}

std::vector<std::int16_t> upsampleTo16(std::span<const float> samples, int channels, int factor) {
    const auto c = static_cast<std::size_t>(channels == 1 ? 1 : 2);
    const std::size_t n = samples.size() / c;
    const auto f = static_cast<std::size_t>(std::max(factor, 1));
    std::vector<std::int16_t> out(c * n * f);
    const auto store = [](std::int16_t& o, float v) { o = to16(v); };
    if (f == 1) {
        for (std::size_t i = 0; i < out.size(); ++i) out[i] = to16(samples[i]);
    } else if (c == 1) {
        upsampleInto<1>(samples.first(n), f, out.data(), store);
    } else {
        upsampleInto<2>(samples.first(2 * n), f, out.data(), store);
    }
    return out;
}

}  // namespace sound
