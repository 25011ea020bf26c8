// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

// Lettering painted at a scale: the same words in the same place, rendered
// at the scaled size rather than enlarged, and the masks built on it
// (trimmed, padded, dripping, engraved) keeping their measures in scene
// units.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "assets/paint/Lettering.h"

namespace {

using paint::Face;
using paint::Mask;

// The mask brought back to its scene size: each unit the mean of the pixels
// whose middles fall in it.
Mask broughtDown(const Mask& m) {
    Mask out(m.sceneWidth(), m.sceneHeight());
    Mask count(m.sceneWidth(), m.sceneHeight());
    for (int y = 0; y < m.height(); ++y)
        for (int x = 0; x < m.width(); ++x) {
            const paint::Vec2 p = m.scenePoint(x, y);
            const int u = std::min(static_cast<int>(p.x), out.width() - 1), v = std::min(static_cast<int>(p.y), out.height() - 1);
            out.at(u, v) += m.at(x, y);
            count.at(u, v) += 1;
        }
    for (std::size_t i = 0; i < out.values().size(); ++i)
        if (count.values()[i] > 0) out.values()[i] /= count.values()[i];
    return out;
}

double meanDifference(const Mask& a, const Mask& b) {
    double sum = 0;
    for (std::size_t i = 0; i < a.values().size(); ++i) sum += std::abs(a.values()[i] - b.values()[i]);
    return sum / static_cast<double>(a.values().size());
}

// Share of the pixels that are neither empty nor full: the soft fringe. A
// mask enlarged from 1x has fringes s pixels wide, a rendered one about one.
double fringe(const Mask& m) {
    int soft = 0, ink = 0;
    for (const float v : m.values()) {
        soft += v > 0.05f && v < 0.95f ? 1 : 0;
        ink += v > 0.05f ? 1 : 0;
    }
    return ink ? static_cast<double>(soft) / ink : 0.0;
}

struct Case {
    Face face;
    int size;
    const char* text;
    double s;
};

class ScaledLettering : public testing::TestWithParam<Case> {};

TEST_P(ScaledLettering, KeepsItsSceneSizeAndShapeAndIsRenderedAtTheScaledSize) {
    const auto [face, size, text, s] = GetParam();
    const Mask one = paint::lettering(face, size, text, 1.0);
    const Mask big = paint::lettering(face, size, text, s);
    ASSERT_EQ(big.sceneWidth(), one.width());
    ASSERT_EQ(big.sceneHeight(), one.height());
    ASSERT_EQ(big.width(), static_cast<int>(std::ceil(one.width() * s)));
    ASSERT_EQ(big.height(), static_cast<int>(std::ceil(one.height() * s)));
    // Hinting at the two sizes differs a little in every stroke; a glyph out
    // of place or of another size differs by several times this.
    EXPECT_LE(meanDifference(broughtDown(big), one), 0.08) << "another shape or place";
    EXPECT_LE(fringe(big), fringe(one) * (1.0 + 0.5 * (s - 1.0))) << "soft edges as of an enlarged mask";

    // Trimmed on its own, it cuts to the same ink as at 1x, to within a
    // scene unit; trimmed as the 1x lettering is, exactly there.
    const Mask trimOne = paint::trimmed(one), trimSelf = paint::trimmed(big);
    EXPECT_NEAR(trimSelf.sceneWidth(), trimOne.width(), 1.0);
    EXPECT_NEAR(trimSelf.sceneHeight(), trimOne.height(), 1.0);
    EXPECT_EQ(trimSelf.exactScale(), s);
    const Mask trimBig = paint::trimmedLettering(face, size, text, s);
    ASSERT_EQ(trimBig.sceneWidth(), trimOne.width());
    ASSERT_EQ(trimBig.sceneHeight(), trimOne.height());
    // (Cut to the ink there is less empty ground to average over, and small
    // bold text is hinted thinner at 15 px than at 36.)
    EXPECT_LE(meanDifference(broughtDown(trimBig), trimOne), 0.15);

    // Padding and drips add scene units, whatever the scale.
    const Mask pad = paint::padded(trimBig, 7);
    EXPECT_EQ(pad.sceneWidth(), trimBig.sceneWidth() + 14);
    EXPECT_EQ(pad.width(), static_cast<int>(std::ceil(pad.sceneWidth() * s)));
    const Mask dripsOne = paint::dripping(trimOne, 20, 12, 3), dripsBig = paint::dripping(trimBig, trimOne, 20, 12, 3);
    EXPECT_EQ(dripsBig.sceneHeight(), trimBig.sceneHeight() + 20);
    EXPECT_LE(meanDifference(broughtDown(dripsBig), dripsOne), 0.1) << "drips of another length or place";
}

INSTANTIATE_TEST_SUITE_P(Faces, ScaledLettering,
                         testing::Values(Case{Face::Engraved, 30, "Requiescat in pace", 1.5},
                                         Case{Face::Gothic, 74, "High scores", 2.0},
                                         Case{Face::Brush, 50, "New game", 1.2},
                                         Case{Face::SansBold, 15, "Enter", 2.4}),
                         [](const testing::TestParamInfo<Case>& p) { return "case" + std::to_string(p.index); });

// The cut's edges are a scene unit wide at any scale: the lit lip below a
// stroke covers s times as many pixel rows as at 1x.
TEST(ScaledEngraving, CutsEdgesOneSceneUnitWide) {
    for (const double s : {1.0, 2.0, 3.0}) {
        Mask bar = Mask::scaled(20, 6, s);
        for (int y = bar.toPixels(2); y < bar.toPixels(4); ++y)
            for (int x = 0; x < bar.width(); ++x) bar.at(x, y) = 1.0f;
        paint::Image stone = paint::Image::scaled(40, 20, s, paint::grey(0.5f));
        paint::engrave(stone, bar, 10, 5, 0.5f, paint::grey(0.2f));
        int lit = 0, dark = 0;
        const int column = stone.toPixels(20);
        for (int y = 0; y < stone.height(); ++y) {
            const float v = stone.at(column, y).r;
            lit += v > 0.6f ? 1 : 0;
            dark += v < 0.4f ? 1 : 0;
        }
        EXPECT_EQ(lit, static_cast<int>(std::lround(s))) << "at " << s;
        EXPECT_EQ(dark, static_cast<int>(std::lround(2 * s))) << "at " << s;
        // Cut where the scene says: 5 + 2 units down.
        EXPECT_LT(stone.at(column, stone.toPixels(7)).r, 0.4f) << "at " << s;
        EXPECT_GT(stone.at(column, stone.toPixels(7) - 1).r, 0.45f) << "at " << s;
    }
}

}  // namespace
