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

// Output for inputs m in [begin, end); every output sample depends only on
// the input, so ranges can be filled independently.
void upsampleRange(std::span<const float> frames, std::size_t factor, const std::vector<std::vector<float>>& taps,
                   std::ptrdiff_t begin, std::ptrdiff_t end, std::vector<float>& out) {
    const auto z = static_cast<std::ptrdiff_t>(kZeroCrossings);
    const auto count = static_cast<std::ptrdiff_t>(frames.size() / 2);
    for (std::ptrdiff_t m = begin; m < end; ++m) {
        // Inputs m - kZeroCrossings … m + kZeroCrossings, clipped to the sound.
        const std::ptrdiff_t first = std::max<std::ptrdiff_t>(0, m - z);
        const std::ptrdiff_t last = std::min<std::ptrdiff_t>(count - 1, m + z);
        for (std::size_t p = 0; p < factor; ++p) {
            const std::vector<float>& h = taps[p];
            float left = 0.0f;
            float right = 0.0f;
            for (std::ptrdiff_t i = first; i <= last; ++i) {
                const float w = h[static_cast<std::size_t>(m - i + z)];
                left += w * frames[static_cast<std::size_t>(2 * i)];
                right += w * frames[static_cast<std::size_t>(2 * i + 1)];
            }
            const std::size_t o = 2 * (static_cast<std::size_t>(m) * factor + p);
            out[o] = left;
            out[o + 1] = right;
        }
    }
}

// Long sounds (the music) are split over a few threads.
constexpr std::size_t kFramesPerPart = 65536;
constexpr std::size_t kMaxParts = 4;

}  // namespace

std::vector<float> upsampleStereo(std::span<const float> frames, int factor) {
    const std::size_t n = frames.size() / 2;
    if (factor <= 1) {
        return {frames.begin(), frames.begin() + static_cast<std::ptrdiff_t>(2 * n)};
    }
    const auto taps = polyphaseTaps(factor);
    const auto f = static_cast<std::size_t>(factor);
    std::vector<float> out(2 * n * f);
    const std::size_t parts = std::clamp<std::size_t>(n / kFramesPerPart, 1, kMaxParts);
    const std::size_t step = (n + parts - 1) / parts;
    {
        std::vector<std::jthread> helpers;
        for (std::size_t part = 1; part < parts; ++part) {
            const auto begin = static_cast<std::ptrdiff_t>(part * step);
            const auto end = static_cast<std::ptrdiff_t>(std::min(n, (part + 1) * step));
            try {
                helpers.emplace_back([&, begin, end] { upsampleRange(frames, f, taps, begin, end, out); });
            } catch (const std::system_error&) {
                upsampleRange(frames, f, taps, begin, end, out);  // no thread to spare: do it here
            }
        }
        upsampleRange(frames, f, taps, 0, static_cast<std::ptrdiff_t>(std::min(n, step)), out);
    }  // joins the helpers
    return out;
}

}  // namespace sound
