// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

// Pictures painted at a scale: the size the window needs, as sharp as the
// scale allows (sharper than the picture at its own size enlarged), and the
// same picture (brought back down to its own size it matches the 1x one).

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "assets/PictureTable.h"
#include "assets/paint/Catalog.h"
#include "ui/ScaledSize.h"

namespace {

using assets::Pic;

// Brightness as shown: the key colour of a picture drawn transparent shows
// what lies beneath, taken as black.
std::vector<float> luma(const ui::Bitmap& b, const assets::PictureInfo& info) {
    std::vector<float> out(b.pixels.size());
    for (std::size_t i = 0; i < out.size(); ++i) {
        const ui::Rgb c = b.pixels[i];
        out[i] = info.key && c == *info.key
                     ? 0.0f
                     : (0.299f * static_cast<float>(ui::red(c)) + 0.587f * static_cast<float>(ui::green(c)) +
                        0.114f * static_cast<float>(ui::blue(c))) / 255.0f;
    }
    return out;
}

// The picture at its own size enlarged to w x h, bilinear.
std::vector<float> bilinear(const std::vector<float>& src, int sw, int sh, int w, int h) {
    std::vector<float> out(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
    const auto at = [&](int x, int y) {
        return src[static_cast<std::size_t>(std::clamp(y, 0, sh - 1)) * static_cast<std::size_t>(sw) +
                   static_cast<std::size_t>(std::clamp(x, 0, sw - 1))];
    };
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const float fx = (static_cast<float>(x) + 0.5f) * static_cast<float>(sw) / static_cast<float>(w) - 0.5f;
            const float fy = (static_cast<float>(y) + 0.5f) * static_cast<float>(sh) / static_cast<float>(h) - 0.5f;
            const int x0 = static_cast<int>(std::floor(fx)), y0 = static_cast<int>(std::floor(fy));
            const float tx = fx - static_cast<float>(x0), ty = fy - static_cast<float>(y0);
            const float top = at(x0, y0) * (1 - tx) + at(x0 + 1, y0) * tx;
            const float bottom = at(x0, y0 + 1) * (1 - tx) + at(x0 + 1, y0 + 1) * tx;
            out[static_cast<std::size_t>(y) * static_cast<std::size_t>(w) + static_cast<std::size_t>(x)] =
                top * (1 - ty) + bottom * ty;
        }
    return out;
}

// High-frequency energy: the mean square of the Laplacian.
double detail(const std::vector<float>& v, int w, int h) {
    double sum = 0;
    for (int y = 1; y + 1 < h; ++y)
        for (int x = 1; x + 1 < w; ++x) {
            const auto at = [&](int xx, int yy) {
                return static_cast<double>(v[static_cast<std::size_t>(yy) * static_cast<std::size_t>(w) +
                                             static_cast<std::size_t>(xx)]);
            };
            const double l = 4 * at(x, y) - at(x - 1, y) - at(x + 1, y) - at(x, y - 1) - at(x, y + 1);
            sum += l * l;
        }
    return sum / (static_cast<double>(w - 2) * static_cast<double>(h - 2));
}

// The painted picture brought back to w x h: each pixel the mean of the
// painted pixels whose middles fall in it.
std::vector<float> areaDown(const std::vector<float>& src, int sw, int sh, int w, int h) {
    std::vector<double> sum(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
    std::vector<int> count(sum.size());
    for (int y = 0; y < sh; ++y)
        for (int x = 0; x < sw; ++x) {
            const int tx = std::min(w - 1, (2 * x + 1) * w / (2 * sw)), ty = std::min(h - 1, (2 * y + 1) * h / (2 * sh));
            const std::size_t i = static_cast<std::size_t>(ty) * static_cast<std::size_t>(w) + static_cast<std::size_t>(tx);
            sum[i] += src[static_cast<std::size_t>(y) * static_cast<std::size_t>(sw) + static_cast<std::size_t>(x)];
            ++count[i];
        }
    std::vector<float> out(sum.size());
    for (std::size_t i = 0; i < out.size(); ++i) out[i] = count[i] ? static_cast<float>(sum[i] / count[i]) : 0.0f;
    return out;
}

// The share of the rows and columns that repeat the one before them (left
// out: lines of one colour): a picture at its own size enlarged repeats
// every row and column at 2x and every third at 1.5x; a painted one hardly
// any.
double repeatedLines(const ui::Bitmap& b) {
    const auto at = [&](int x, int y) {
        return b.pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(b.width) + static_cast<std::size_t>(x)];
    };
    int repeated = 0, lines = 0;
    for (int y = 1; y < b.height; ++y) {
        bool same = true, plain = true;
        for (int x = 0; x < b.width; ++x) {
            same = same && at(x, y) == at(x, y - 1);
            plain = plain && at(x, y) == at(0, y);
        }
        if (plain) continue;
        ++lines;
        repeated += same ? 1 : 0;
    }
    for (int x = 1; x < b.width; ++x) {
        bool same = true, plain = true;
        for (int y = 0; y < b.height; ++y) {
            same = same && at(x, y) == at(x - 1, y);
            plain = plain && at(x, y) == at(x, 0);
        }
        if (plain) continue;
        ++lines;
        repeated += same ? 1 : 0;
    }
    return lines ? static_cast<double>(repeated) / lines : 0.0;
}

struct Case {
    Pic id;
    double s;
};

class PaintedAtScale : public testing::TestWithParam<Case> {};

TEST_P(PaintedAtScale, HasTheSizeTheWindowNeedsAndIsSharp) {
    const auto [id, s] = GetParam();
    const auto& info = assets::pictureInfo(id);
    const ui::Bitmap painted = paint::paintPicture(id, s);
    ASSERT_EQ(painted.width, ui::scaledLength(info.width, s));
    ASSERT_EQ(painted.height, ui::scaledLength(info.height, s));
    ASSERT_EQ(painted.pixels.size(), static_cast<std::size_t>(painted.width) * static_cast<std::size_t>(painted.height));
    if (info.key) {
        EXPECT_EQ(painted.keyColor(), *info.key) << "drawn transparent by its bottom-left pixel";
    }

    const ui::Bitmap one = paint::paintPicture(id, 1.0);
    const std::vector<float> oneLuma = luma(one, info), paintedLuma = luma(painted, info);
    const double sharp = detail(paintedLuma, painted.width, painted.height);
    const double soft = detail(bilinear(oneLuma, one.width, one.height, painted.width, painted.height),
                               painted.width, painted.height);
    EXPECT_GE(sharp, soft * 1.5) << "no sharper than the picture at its own size enlarged";
    EXPECT_LE(repeatedLines(painted), 0.05) << "blocky: rows or columns repeat";

    const std::vector<float> back = areaDown(paintedLuma, painted.width, painted.height, one.width, one.height);
    double diff = 0;
    for (std::size_t i = 0; i < back.size(); ++i) diff += std::abs(back[i] - oneLuma[i]);
    EXPECT_LE(diff / static_cast<double>(back.size()), 0.05) << "brought back to its own size, another picture";
}

std::vector<Case> allCases() {
    std::vector<Case> cases;
    for (const auto& p : assets::kPictures)
        for (const double s : {1.5, 2.0}) cases.push_back({p.id, s});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Pictures, PaintedAtScale, testing::ValuesIn(allCases()),
                         [](const testing::TestParamInfo<Case>& p) {
                             return std::string(assets::pictureInfo(p.param.id).name) + "_at_" +
                                    (p.param.s == 2.0 ? "2" : "1_5");
                         });

}  // namespace
