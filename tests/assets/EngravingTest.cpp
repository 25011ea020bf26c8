// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

// The words cut into the backdrop's stones read against the stone: the
// luminance of the letters' middle strokes against the stone beside them
// is at least 3 : 1 (the contrast ratio of the web's accessibility rules),
// and they still look cut (a shadow inside their upper edges).

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "assets/Pictures.h"
#include "assets/paint/Engravings.h"

namespace {

double linear(int channel) {
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double luminance(ui::Rgb c) {
    return 0.2126 * linear(ui::red(c)) + 0.7152 * linear(ui::green(c)) + 0.0722 * linear(ui::blue(c));
}

double median(std::vector<double> v) {
    std::nth_element(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(v.size() / 2), v.end());
    return v[v.size() / 2];
}

TEST(Engravings, TheWordsOnTheStonesReadAtThreeToOneAndStillLookCut) {
    const ui::Bitmap back = assets::loadPicture(assets::Pic::Imageback);
    for (const paint::Engraving& e : paint::kEngravings) {
        SCOPED_TRACE(std::string(e.text));
        const paint::Mask m = paint::engravingMask(e, 1.0);
        const int ox = e.centreX - m.width() / 2, oy = e.top;
        const auto cover = [&](int x, int y) { return m.contains(x, y) ? m.at(x, y) : 0.0f; };
        std::vector<double> strokes, stone, upperEdges;
        for (int y = -6; y < m.height() + 6; ++y)
            for (int x = -6; x < m.width() + 6; ++x) {
                const ui::Rgb c = back.at(ox + x, oy + y);
                const double l = luminance(c);
                // A stroke's middle: full ink, past the shadowed upper edge
                // and before the lip below.
                const bool middle = cover(x, y) >= 0.95f && cover(x - 1, y - 1) >= 0.95f;
                bool clear = true;
                for (int dy = -3; dy <= 3; ++dy)
                    for (int dx = -3; dx <= 3; ++dx) clear = clear && cover(x + dx, y + dy) == 0.0f;
                if (middle) strokes.push_back(l);
                if (clear && c != 0) stone.push_back(l);
                if (cover(x, y) >= 0.95f && cover(x - 1, y - 1) == 0.0f) upperEdges.push_back(l);
            }
        ASSERT_GE(strokes.size(), 20u);
        ASSERT_GE(stone.size(), 200u);
        ASSERT_GE(upperEdges.size(), 10u);
        const double letters = median(strokes), around = median(stone);
        const double ratio = (letters + 0.05) / (around + 0.05);
        EXPECT_GE(ratio, 3.0) << "letters " << letters << ", stone " << around;
        EXPECT_LT(median(upperEdges), letters * 0.8) << "the upper edges lie in the cut's shadow";
        RecordProperty(std::string(e.text), std::to_string(ratio));
        std::printf("%-20s contrast %.2f : 1\n", std::string(e.text).c_str(), ratio);
    }
}

}  // namespace
