// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#include "ui/ScreenScale.h"

#include <algorithm>
#include <cmath>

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

int ScreenScale::edge(int u) const {
    if (s == 1.0) return u;
    return static_cast<int>(std::floor(u * s + 0.5));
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

}  // namespace ui
