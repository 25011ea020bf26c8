// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#include "ui/Resample.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "ui/Bands.h"

namespace ui {

namespace {

// The source pixels one output pixel reads along an axis, and their
// weights, which add up to exactly 256.
struct Taps {
    int first = 0;
    int count = 0;
    std::size_t weights = 0;  // where its weights start in Axis::weight
    int nearest = 0;          // the source pixel under the output pixel's centre
};

struct Axis {
    std::vector<Taps> taps;
    std::vector<std::uint16_t> weight;
    int widest = 0;
};

Axis axis(int out, int in) {
    Axis a;
    a.taps.resize(static_cast<std::size_t>(out));
    const double ratio = static_cast<double>(in) / static_cast<double>(out);  // source pixels per output pixel
    const int last = in - 1;
    std::vector<double> share;
    for (int i = 0; i < out; ++i) {
        share.clear();
        int first = 0;
        if (out >= in) {
            const double c = (i + 0.5) * ratio - 0.5;
            const double f0 = std::floor(c);
            first = static_cast<int>(f0);
            share = {1.0 - (c - f0), c - f0};
        } else {
            const double lo = i * ratio, hi = (i + 1) * ratio;
            first = static_cast<int>(std::floor(lo));
            const int end = static_cast<int>(std::ceil(hi - 1e-9));
            for (int k = first; k < end; ++k)
                share.push_back(std::max(0.0, std::min(hi, k + 1.0) - std::max(lo, static_cast<double>(k))) / ratio);
        }
        // Taps beyond the picture fold onto its edge pixel.
        Taps t;
        t.weights = a.weight.size();
        t.nearest = std::clamp(static_cast<int>((2LL * i + 1) * in / (2LL * out)), 0, last);
        for (std::size_t k = 0; k < share.size(); ++k) {
            const int at = std::clamp(first + static_cast<int>(k), 0, last);
            const auto wgt = static_cast<std::uint16_t>(std::lround(share[k] * 256));
            if (t.count > 0 && t.first + t.count - 1 == at) {
                a.weight.back() = static_cast<std::uint16_t>(a.weight.back() + wgt);
                continue;
            }
            if (t.count == 0) t.first = at;
            a.weight.push_back(wgt);
            ++t.count;
        }
        // A flat colour stays exactly that colour.
        int sum = 0;
        std::size_t heaviest = t.weights;
        for (std::size_t k = t.weights; k < a.weight.size(); ++k) {
            sum += a.weight[k];
            if (a.weight[k] > a.weight[heaviest]) heaviest = k;
        }
        a.weight[heaviest] = static_cast<std::uint16_t>(a.weight[heaviest] + 256 - sum);
        a.widest = std::max(a.widest, t.count);
        a.taps[static_cast<std::size_t>(i)] = t;
    }
    return a;
}

// A large picture is filtered in bands of rows side by side.
int bandsFor(int w, int h, int threads) {
    if (threads > 0) return std::clamp(threads, 1, std::max(1, h));
    return std::clamp(bandsWorth(static_cast<std::size_t>(w) * static_cast<std::size_t>(h)), 1, std::max(1, h));
}

}  // namespace

Bitmap resample(const Bitmap& src, int w, int h, int threads) {
    if (w <= 0 || h <= 0 || src.empty()) return {};
    src.ready();
    const int bands = bandsFor(w, h, threads);
    // The new picture's memory is supplied by the bands' threads together
    // before it is cleared, rather than a page at a time as it is cleared.
    Bitmap out;
    const std::size_t count = static_cast<std::size_t>(w) * static_cast<std::size_t>(h);
    out.pixels.reserve(count);
    if (bands > 1) populate(out.pixels.data(), count * sizeof(Rgb), bands);
    out.pixels.resize(count);
    out.width = w;
    out.height = h;
    const Axis ax = axis(w, src.width), ay = axis(h, src.height);
    // In two passes: each source row the output rows need is filtered
    // across once, kept in a ring while the next output rows still need
    // it, then each output row is the weighted sum of those rows. A sum
    // across is at most 256 x 255, so it fits 16 bits; the rows hold red,
    // green and blue one after the other, so that the sums down are plain
    // loops the compiler turns into vector code.
    const auto width = static_cast<std::size_t>(w);
    struct Line {
        int row = -1;
        std::vector<std::uint16_t> rgb;  // width reds, then greens, then blues
    };
    const auto put = [](std::uint32_t r, std::uint32_t g, std::uint32_t b) -> Rgb {
        return ((r + 32768) >> 16) << 16 | ((g + 32768) >> 16) << 8 | ((b + 32768) >> 16);
    };
    // Each band of output rows keeps a ring of its own.
    inBands(h, bands, [&](int firstRow, int endRow) {
        std::vector<Line> ring(static_cast<std::size_t>(ay.widest + 1));
        const auto line = [&](int row) -> const std::uint16_t* {
            Line& l = ring[static_cast<std::size_t>(row) % ring.size()];
            if (l.row == row) return l.rgb.data();
            l.row = row;
            l.rgb.resize(width * 3);
            const Rgb* in = &src.pixels[static_cast<std::size_t>(row) * static_cast<std::size_t>(src.width)];
            std::uint16_t* r = l.rgb.data();
            std::uint16_t* g = r + width;
            std::uint16_t* b = g + width;
            // Red and blue are weighed in one multiplication, 16 bits apart
            // (each sum is at most 255 x 256), green in another.
            for (std::size_t x = 0; x < width; ++x) {
                const Taps& t = ax.taps[x];
                std::uint32_t rb = 0, gg = 0;
                const std::uint16_t* wt = &ax.weight[t.weights];
                const Rgb* c = in + t.first;
                if (t.count == 2) {
                    rb = (c[0] & 0xff00ffu) * wt[0] + (c[1] & 0xff00ffu) * wt[1];
                    gg = (c[0] & 0xff00u) * wt[0] + (c[1] & 0xff00u) * wt[1];
                } else {
                    for (int k = 0; k < t.count; ++k) {
                        rb += (c[k] & 0xff00ffu) * wt[k];
                        gg += (c[k] & 0xff00u) * wt[k];
                    }
                }
                r[x] = static_cast<std::uint16_t>(rb >> 16);
                g[x] = static_cast<std::uint16_t>(gg >> 8);
                b[x] = static_cast<std::uint16_t>(rb);
            }
            return l.rgb.data();
        };
        std::vector<std::uint32_t> sum;
        for (int y = firstRow; y < endRow; ++y) {
            const Taps& ty = ay.taps[static_cast<std::size_t>(y)];
            const std::uint16_t* wt = &ay.weight[ty.weights];
            Rgb* o = &out.pixels[static_cast<std::size_t>(y) * width];
            const std::uint16_t* a = line(ty.first);
            const std::uint32_t wa = wt[0];
            if (ty.count == 1) {
                for (std::size_t x = 0; x < width; ++x) o[x] = put(wa * a[x], wa * a[x + width], wa * a[x + 2 * width]);
                continue;
            }
            const std::uint16_t* b = line(ty.first + 1);
            const std::uint32_t wb = wt[1];
            if (ty.count == 2) {
                for (std::size_t x = 0; x < width; ++x)
                    o[x] = put(wa * a[x] + wb * b[x], wa * a[x + width] + wb * b[x + width],
                               wa * a[x + 2 * width] + wb * b[x + 2 * width]);
                continue;
            }
            sum.assign(width * 3, 0u);
            for (int k = 0; k < ty.count; ++k) {
                const std::uint16_t* l = line(ty.first + k);
                const std::uint32_t wk = wt[k];
                for (std::size_t i = 0; i < width * 3; ++i) sum[i] += wk * l[i];
            }
            for (std::size_t x = 0; x < width; ++x) o[x] = put(sum[x], sum[x + width], sum[x + 2 * width]);
        }
    });
    return out;
}

Bitmap resampleKeyed(const Bitmap& src, int w, int h, Rgb key, int threads) {
    // The plain resample serves wherever no source pixel it reads is the
    // key; only the pixels by the key are worked out again.
    Bitmap out = resample(src, w, h, threads);
    if (out.empty()) return out;
    const Axis ax = axis(w, src.width), ay = axis(h, src.height);
    const auto sw = static_cast<std::size_t>(src.width);
    // Where each source row has the key: its first and last column.
    struct Span {
        int first = 1 << 30;
        int last = -1;
    };
    std::vector<Span> spans(static_cast<std::size_t>(src.height));
    for (int y = 0; y < src.height; ++y) {
        const Rgb* row = &src.pixels[static_cast<std::size_t>(y) * sw];
        Span& s = spans[static_cast<std::size_t>(y)];
        for (int x = 0; x < src.width; ++x)
            if (row[x] == key) {
                s.first = std::min(s.first, x);
                s.last = x;
            }
    }
    inBands(h, bandsFor(w, h, threads), [&](int firstRow, int endRow) {
        for (int y = firstRow; y < endRow; ++y) {
            const Taps& ty = ay.taps[static_cast<std::size_t>(y)];
            Rgb* o = &out.pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(w)];
            Span rows;
            for (int j = 0; j < ty.count; ++j) {
                const Span& s = spans[static_cast<std::size_t>(ty.first + j)];
                rows.first = std::min(rows.first, s.first);
                rows.last = std::max(rows.last, s.last);
            }
            for (int x = 0; x < w; ++x) {
                const Taps& tx = ax.taps[static_cast<std::size_t>(x)];
                bool touched = false;
                if (tx.first <= rows.last && tx.first + tx.count > rows.first) {
                    for (int j = 0; j < ty.count && !touched; ++j) {
                        const Rgb* row =
                            &src.pixels[static_cast<std::size_t>(ty.first + j) * sw + static_cast<std::size_t>(tx.first)];
                        for (int i = 0; i < tx.count; ++i) touched |= row[i] == key;
                    }
                }
                if (!touched) {
                    // A blend that happens to come out as the key would be a hole.
                    if (o[x] == key) o[x] ^= 1;
                    continue;
                }
                const Rgb nearest = src.pixels[static_cast<std::size_t>(ty.nearest) * sw + static_cast<std::size_t>(tx.nearest)];
                if (nearest == key) {
                    o[x] = key;
                    continue;
                }
                // The blend of the pixels that are not the key, by their weights.
                std::uint32_t r = 0, g = 0, b = 0, total = 0;
                for (int j = 0; j < ty.count; ++j) {
                    const Rgb* row = &src.pixels[static_cast<std::size_t>(ty.first + j) * sw];
                    const std::uint32_t wy = ay.weight[ty.weights + static_cast<std::size_t>(j)];
                    for (int i = 0; i < tx.count; ++i) {
                        const Rgb c = row[tx.first + i];
                        if (c == key) continue;
                        const std::uint32_t wgt = wy * ax.weight[tx.weights + static_cast<std::size_t>(i)];
                        r += wgt * ((c >> 16) & 0xff);
                        g += wgt * ((c >> 8) & 0xff);
                        b += wgt * (c & 0xff);
                        total += wgt;
                    }
                }
                Rgb c = nearest;
                if (total > 0) c = rgb(static_cast<int>((r + total / 2) / total), static_cast<int>((g + total / 2) / total),
                                       static_cast<int>((b + total / 2) / total));
                if (c == key) c ^= 1;
                o[x] = c;
            }
        }
    });
    return out;
}

}  // namespace ui
