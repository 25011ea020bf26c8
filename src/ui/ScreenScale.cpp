// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#include "ui/ScreenScale.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "ui/Canvas.h"
#include "ui/WindowLimits.h"

namespace ui {

namespace {

// Window size over scale is a whole number of scene units whenever the
// scale was chosen to make it one (1080 / (1080 / 901) = 901): a hair of
// rounding below it must not lose the last unit.
constexpr double Slack = 1e-7;

double ratio(int a, int b) { return static_cast<double>(a) / static_cast<double>(b); }

}  // namespace

std::optional<PictureScale> pictureScaleNamed(std::string_view word) {
    if (word == "margins") return PictureScale::Margins;
    if (word == "fill") return PictureScale::Fill;
    if (word == "actual") return PictureScale::Actual;
    return std::nullopt;
}

std::string_view pictureScaleName(PictureScale p) {
    switch (p) {
    case PictureScale::Fill: return "fill";
    case PictureScale::Actual: return "actual";
    case PictureScale::Margins: break;
    }
    return "margins";
}

double ScreenScale::choose(const ScaleRule& rule, int windowW, int windowH) {
    if (rule.designW <= 0 || rule.designH <= 0 || windowW <= 0 || windowH <= 0) return 1.0;
    const double fill = std::min(ratio(windowW, rule.designW), ratio(windowH, rule.designH));
    switch (rule.picture) {
    case PictureScale::Fill: return fill;
    case PictureScale::Actual: return std::min(1.0, fill);
    case PictureScale::Margins: break;
    }
    const double actual = std::min(1.0, fill);
    if (rule.roomW <= 0 || rule.roomH <= 0) return actual;
    return std::max(std::min(ratio(windowW, rule.roomW), ratio(windowH, rule.roomH)), actual);
}

ScreenScale ScreenScale::fit(int windowW, int windowH, const ScaleRule& rule) {
    ScreenScale out;
    const int w = std::max(0, windowW), h = std::max(0, windowH);
    out.s = std::max(MinScale, choose(rule, w, h));
    if (std::abs(out.s - 1.0) < Slack) out.s = 1.0;
    out.logicalW = static_cast<int>(std::floor(w / out.s + Slack));
    out.logicalH = static_cast<int>(std::floor(h / out.s + Slack));
    // The point the layout centres on, half the logical size rounded down,
    // goes to the middle of the window: the scene is centred to a pixel
    // whatever the rounding of the logical size.
    out.offsetX = std::max(0, static_cast<int>(std::floor(w / 2.0 - out.s * (out.logicalW / 2))));
    out.offsetY = std::max(0, static_cast<int>(std::floor(h / 2.0 - out.s * (out.logicalH / 2))));
    out.shownW = std::min(w - out.offsetX, static_cast<int>(std::lround(out.logicalW * out.s)));
    out.shownH = std::min(h - out.offsetY, static_cast<int>(std::lround(out.logicalH * out.s)));
    return out;
}

int ScreenScale::toLogical(int v) const {
    if (s == 1.0) return v;
    return static_cast<int>(std::floor(v / s + Slack));
}

Rect ScreenScale::toWindow(const Rect& r) const {
    if (r.empty()) return {};
    const int x0 = static_cast<int>(std::floor(r.x * s)), y0 = static_cast<int>(std::floor(r.y * s));
    const int x1 = static_cast<int>(std::ceil(r.right() * s)), y1 = static_cast<int>(std::ceil(r.bottom() * s));
    return intersect({offsetX + x0, offsetY + y0, x1 - x0, y1 - y0}, {offsetX, offsetY, shownW, shownH});
}

Rect firstWindowSize(const ScaleRule& rule, int usableW, int usableH) {
    int w = usableW, h = usableH;
    if (rule.designW > 0 && rule.designH > 0 && usableW > 0 && usableH > 0) {
        const double s = std::min(ratio(usableW, rule.designW), ratio(usableH, rule.designH));
        w = static_cast<int>(std::floor(rule.designW * s + Slack));
        h = static_cast<int>(std::floor(rule.designH * s + Slack));
    }
    return {0, 0, std::max(w, MinimumWindow.w), std::max(h, MinimumWindow.h)};
}

std::vector<SceneResampler::Taps> SceneResampler::taps(int shown, int logical, double s) {
    std::vector<Taps> out(static_cast<std::size_t>(std::max(0, shown)));
    const int last = std::max(0, logical - 1);
    for (int i = 0; i < shown; ++i) {
        double weight[3]{};
        int first = 0, count = 0;
        if (s >= 1.0) {
            // Bilinear between the two scene pixels around the centre.
            const double c = (i + 0.5) / s - 0.5;
            const double f0 = std::floor(c);
            const double f = c - f0;
            first = static_cast<int>(f0);
            count = 2;
            weight[0] = 1.0 - f;
            weight[1] = f;
        } else {
            // Every scene pixel the window pixel covers, by its share.
            const double a = i / s, b = (i + 1) / s;
            first = static_cast<int>(std::floor(a));
            count = std::min(3, static_cast<int>(std::ceil(b - Slack)) - first);
            for (int k = 0; k < count; ++k) {
                const double lo = std::max(a, static_cast<double>(first + k));
                const double hi = std::min(b, static_cast<double>(first + k + 1));
                weight[k] = std::max(0.0, hi - lo) * s;
            }
        }
        // Taps outside the scene fold onto its edge pixel.
        Taps t;
        for (int k = 0; k < count; ++k) {
            const int at = std::clamp(first + k, 0, last);
            if (t.count > 0 && t.first + t.count - 1 == at) {
                t.weight[t.count - 1] = static_cast<std::uint16_t>(t.weight[t.count - 1] + std::lround(weight[k] * 256));
                continue;
            }
            if (t.count == 0) t.first = at;
            t.weight[t.count++] = static_cast<std::uint16_t>(std::lround(weight[k] * 256));
        }
        // The weights add up to exactly 256: a flat colour stays that colour.
        int sum = 0, heaviest = 0;
        for (int k = 0; k < t.count; ++k) {
            sum += t.weight[k];
            if (t.weight[k] > t.weight[heaviest]) heaviest = k;
        }
        t.weight[heaviest] = static_cast<std::uint16_t>(t.weight[heaviest] + 256 - sum);
        out[static_cast<std::size_t>(i)] = t;
    }
    return out;
}

void SceneResampler::setScale(const ScreenScale& scale) {
    if (scale.s == scale_.s && scale.shownW == scale_.shownW && scale.shownH == scale_.shownH &&
        scale.logicalW == scale_.logicalW && scale.logicalH == scale_.logicalH && !columns_.empty())
        return;
    scale_ = scale;
    columns_ = taps(scale.shownW, scale.logicalW, scale.s);
    rows_ = taps(scale.shownH, scale.logicalH, scale.s);
}

void SceneResampler::resample(const Canvas& scene, const Rect& w, std::uint32_t* buffer, int stride, int originX,
                              int originY) const {
    const Rect r = intersect(w, {scale_.offsetX, scale_.offsetY, scale_.shownW, scale_.shownH});
    if (r.empty() || scene.width() < scale_.logicalW || scene.height() < scale_.logicalH) return;
    // In two passes: each scene row the window rows need is filtered across
    // once (kept while the next window rows still need it), then the window
    // row is the weighted sum of those rows. The sums are exact integers, as
    // one pass over both axes would give them.
    const auto width = static_cast<std::size_t>(r.w);
    // A sum across is at most 256 x 255, so it fits 16 bits.
    struct Line {
        int row = -1;
        std::vector<std::uint16_t> rgb;  // three sums a pixel, weights 256
    };
    std::array<Line, 4> lines;  // the three rows a window row may need never share a slot
    const auto line = [&](int sceneRow) -> const std::uint16_t* {
        Line& l = lines[static_cast<std::size_t>(sceneRow & 3)];
        if (l.row == sceneRow) return l.rgb.data();
        l.row = sceneRow;
        l.rgb.resize(width * 3);
        const Rgb* src = scene.row(sceneRow);
        std::uint16_t* out = l.rgb.data();
        for (int x = r.x; x < r.right(); ++x, out += 3) {
            const Taps& tx = columns_[static_cast<std::size_t>(x - scale_.offsetX)];
            std::uint32_t cr = 0, cg = 0, cb = 0;
            for (int i = 0; i < tx.count; ++i) {
                const Rgb c = src[tx.first + i];
                const std::uint32_t wgt = tx.weight[i];
                cr += wgt * ((c >> 16) & 0xff);
                cg += wgt * ((c >> 8) & 0xff);
                cb += wgt * (c & 0xff);
            }
            out[0] = static_cast<std::uint16_t>(cr);
            out[1] = static_cast<std::uint16_t>(cg);
            out[2] = static_cast<std::uint16_t>(cb);
        }
        return l.rgb.data();
    };
    const std::size_t pitch = static_cast<std::size_t>(stride);
    for (int y = r.y; y < r.bottom(); ++y) {
        const Taps& ty = rows_[static_cast<std::size_t>(y - scale_.offsetY)];
        std::uint32_t* out = buffer + static_cast<std::size_t>(y - originY) * pitch + static_cast<std::size_t>(r.x - originX);
        // One plain loop for each number of rows (two when enlarging, all
        // but the edges), which the compiler turns into vector code.
        const std::uint16_t* a = line(ty.first);
        const std::uint32_t wa = ty.weight[0];
        const auto put = [&](std::size_t x, std::uint32_t cr, std::uint32_t cg, std::uint32_t cb) {
            out[x] = ((cr + 32768) >> 16) << 16 | ((cg + 32768) >> 16) << 8 | ((cb + 32768) >> 16);
        };
        if (ty.count == 1) {
            for (std::size_t x = 0; x < width; ++x)
                put(x, wa * a[3 * x], wa * a[3 * x + 1], wa * a[3 * x + 2]);
            continue;
        }
        const std::uint16_t* b = line(ty.first + 1);
        const std::uint32_t wb = ty.weight[1];
        if (ty.count == 2) {
            for (std::size_t x = 0; x < width; ++x)
                put(x, wa * a[3 * x] + wb * b[3 * x], wa * a[3 * x + 1] + wb * b[3 * x + 1],
                    wa * a[3 * x + 2] + wb * b[3 * x + 2]);
            continue;
        }
        const std::uint16_t* c = line(ty.first + 2);
        const std::uint32_t wc = ty.weight[2];
        for (std::size_t x = 0; x < width; ++x)
            put(x, wa * a[3 * x] + wb * b[3 * x] + wc * c[3 * x],
                wa * a[3 * x + 1] + wb * b[3 * x + 1] + wc * c[3 * x + 1],
                wa * a[3 * x + 2] + wb * b[3 * x + 2] + wc * c[3 * x + 2]);
    }
}

}  // namespace ui
