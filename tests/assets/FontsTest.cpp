// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

// The embedded fonts are whole font files that SDL_ttf opens from memory.

#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_ttf.h>

#include "assets/Fonts.h"

namespace {

using assets::FontFile;

// The name ends up in the generated test's name, so it has to be unique in the table and hold only
// letters, digits or underscores.
struct Case {
    const char* name;
    FontFile file;
};

const Case kFonts[] = {
    {"ComicBold", FontFile::ComicBold},     {"ComicBoldItalic", FontFile::ComicBoldItalic},
    {"BrushScript", FontFile::BrushScript}, {"Courier", FontFile::Courier},
    {"SansRegular", FontFile::SansRegular}, {"SansBold", FontFile::SansBold},
};

class EmbeddedFont : public testing::TestWithParam<Case> {};

TEST_P(EmbeddedFont, StartsLikeAFontFile) {
    const auto bytes = assets::fontFile(GetParam().file);
    // Stops the test here on a short file, since the next lines index the first four bytes
    // unchecked.
    ASSERT_GT(bytes.size(), 10000u);
    // OTTO marks OpenType with CFF outlines; the bytes 0, 1, 0, 0 are version 1.0 of the TrueType
    // format.
    const bool openType = bytes[0] == 'O' && bytes[1] == 'T' && bytes[2] == 'T' && bytes[3] == 'O';
    const bool trueType = bytes[0] == 0 && bytes[1] == 1 && bytes[2] == 0 && bytes[3] == 0;
    EXPECT_TRUE(openType || trueType);
}

TEST_P(EmbeddedFont, OpensFromMemoryAndRenders) {
    ASSERT_EQ(TTF_Init(), 0);
    const auto bytes = assets::fontFile(GetParam().file);
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    // The 1 hands rw over to SDL_ttf, which closes it even when opening fails. The font reads from
    // bytes as it goes, so they must outlive it.
    TTF_Font* font = TTF_OpenFontRW(rw, 1, 20);
    ASSERT_NE(font, nullptr) << TTF_GetError();
    int w = 0, h = 0;
    EXPECT_EQ(TTF_SizeUTF8(font, "Nightdropper 0123", &w, &h), 0);
    EXPECT_GT(w, 60);
    EXPECT_GT(h, 10);
    // Fonts must be closed before TTF_Quit shuts the library down.
    TTF_CloseFont(font);
    TTF_Quit();
}

INSTANTIATE_TEST_SUITE_P(Fonts, EmbeddedFont, testing::ValuesIn(kFonts),
                         [](const testing::TestParamInfo<Case>& p) { return std::string(p.param.name); });

TEST(EmbeddedFonts, AreSixDifferentFiles) {
    for (const Case& a : kFonts)
        for (const Case& b : kFonts)
            if (a.file != b.file) {
                // Compares start addresses, not contents: identical data stored twice would still
                // pass.
                EXPECT_NE(assets::fontFile(a.file).data(), assets::fontFile(b.file).data());
            }
}

}  // namespace
