// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

// The text renderer keeps what it rendered within a bound in bytes, not
// only in count: lines from outside (a high-score file's display lines of
// 255 characters, in a large font) can never fill the memory, and what it
// returns stays right across the dropping.

#include <gtest/gtest.h>

#include <string>

#include "app/Fonts.h"
#include "ui/TextRenderer.h"

namespace {

TEST(TextCache, StaysWithinItsBytesWhateverItIsAskedToRender) {
    ui::TextRenderer text;
    app::registerFonts(text);
    ui::Font font;
    font.face = "Courier";
    font.height = 64;
    std::size_t largest = 0;
    int firstWidth = 0;
    for (int i = 0; i < 60; ++i) {
        const std::string line = std::to_string(i) + std::string(250, 'W');
        const ui::AlphaMask& m = text.render(font, line);
        ASSERT_GT(m.width, 0);
        if (i == 0) firstWidth = m.width;
        EXPECT_EQ(m.width, text.render(font, line).width) << "asked again, the same";
        largest = std::max(largest, text.cachedBytes());
        EXPECT_LE(text.cachedBytes(), ui::TextRenderer::MaxCachedBytes);
    }
    EXPECT_GT(largest, ui::TextRenderer::MaxCachedBytes / 2) << "the renderings are large enough to reach the bound";
    EXPECT_EQ(text.render(font, "0" + std::string(250, 'W')).width, firstWidth) << "a dropped text renders again";
}

}  // namespace
