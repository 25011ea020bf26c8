// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

// The real front end's frames on SDL's dummy video driver: a new window
// buffer and a new scale call for one full repaint, and the frame after it
// keeps what was drawn, at the scene's own size and at a scale.
// Composed at the window's own size at any scale.

#include <gtest/gtest.h>

#include <SDL.h>

#include <optional>

#include "ui/Canvas.h"
#include "ui/Colors.h"
#include "ui/SdlFrontEnd.h"

namespace {

struct SdlFrames : ::testing::Test {
    std::optional<ui::SdlFrontEnd> frontEnd;

    void SetUp() override { SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy"); }
    void TearDown() override {
        frontEnd.reset();
        SDL_Quit();
    }
    // Whether the window's frame must be drawn whole; drawn and shown whole
    // when it must.
    bool frameLost(const ui::Rect&) {
        bool lost = false;
        ui::Canvas& c = frontEnd->frame(lost);
        EXPECT_EQ(c.width(), 1920) << "the window's own pixels, at any scale";
        EXPECT_EQ(c.height(), 1080);
        if (lost) {
            c.fill(c.bounds(), ui::rgb(40, 80, 120), c.bounds());
            frontEnd->present({c.bounds()});
        }
        return lost;
    }
};

TEST_F(SdlFrames, OneFullRepaintForANewBufferAndANewScale) {
    const struct {
        const char* what;
        ui::ScaleRule rule;
    } cases[] = {
        {"never scaled", {}},
        {"margins at 1920 x 1080 (s = 1.199), then fill (1.406)", {ui::PictureScale::Margins, 1280, 768, 1401, 901}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        frontEnd.emplace();
        frontEnd->open({"frames", {0, 0, 1920, 1080}, nullptr, c.rule});
        frontEnd->show();
        const ui::Rect logical = frontEnd->setPictureScale(c.rule.picture);
        EXPECT_TRUE(frameLost(logical));
        EXPECT_FALSE(frameLost(logical));
        EXPECT_FALSE(frameLost(logical));
        if (c.rule.designW == 0) continue;
        // Another rule for the same window: drawn anew once.
        const ui::Rect filled = frontEnd->setPictureScale(ui::PictureScale::Fill);
        EXPECT_TRUE(frameLost(filled));
        EXPECT_FALSE(frameLost(filled));
    }
}

}  // namespace
