// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

// The scene composed at the window's own resolution: at scale 1 exactly
// the scene as composed at its own size, and at other scales the text
// rendered at the font's size times the scale, sharp where a 1x rendering
// enlarged would be soft.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "GameWindow.h"
#include "scene/Fonts.h"
#include "ui/Compositor.h"
#include "ui/Resample.h"
#include "ui/ScreenScale.h"
#include "ui/ScaledSize.h"

namespace {

using apptest::GameWindow;

app::Settings picture(const char* word) {
    app::Settings s;
    s.set("picture", word);
    return s;
}

// The rows and columns in which the mask has ink (coverage at least half).
struct Ink {
    int rows = 0;
    int columns = 0;
};

Ink ink(const ui::AlphaMask& m) {
    int top = m.height, bottom = -1, left = m.width, right = -1;
    for (int y = 0; y < m.height; ++y)
        for (int x = 0; x < m.width; ++x)
            if (m.alpha[static_cast<std::size_t>(y * m.width + x)] >= 128) {
                top = std::min(top, y);
                bottom = std::max(bottom, y);
                left = std::min(left, x);
                right = std::max(right, x);
            }
    return {std::max(0, bottom - top + 1), std::max(0, right - left + 1)};
}

// How much the coverage changes from pixel to pixel: a sharp rendering
// has more of it than a soft one of the same size.
double edgeEnergy(const ui::Bitmap& b) {
    double e = 0;
    for (int y = 0; y + 1 < b.height; ++y)
        for (int x = 0; x + 1 < b.width; ++x) {
            const int a = ui::red(b.at(x, y));
            e += std::pow(ui::red(b.at(x + 1, y)) - a, 2) + std::pow(ui::red(b.at(x, y + 1)) - a, 2);
        }
    return e;
}

ui::Bitmap asPicture(const ui::AlphaMask& m) {
    ui::Bitmap b(m.width, m.height);
    for (std::size_t i = 0; i < m.alpha.size(); ++i) b.pixels[i] = ui::rgb(m.alpha[i], m.alpha[i], m.alpha[i]);
    return b;
}

TEST(ScaledText, IsRenderedAtTheFontSizeTimesTheScaleAndIsSharp) {
    ui::TextRenderer text;
    app::registerFonts(text);
    const ui::Font fonts[] = {{scene::face::Sans, 13, 0, false, false},
                              {scene::face::Comic, 48, 0, true, false},
                              {scene::face::Sans, 16, 0, true, false}};
    for (const ui::Font& f : fonts)
        for (const double s : {0.9375, 1.40625, 1.875, 2.397}) {
            SCOPED_TRACE(testing::Message() << f.face << " " << f.height << " at " << s);
            const std::string caption = "Score 1234 Level";
            const ui::AlphaMask one = text.render(f, caption);
            const ui::AlphaMask scaled = text.render(f, caption, s);
            EXPECT_EQ(text.measure(f, caption).w, one.width) << "measured at its own size";
            EXPECT_NEAR(scaled.height, one.height * s, 2.0);
            const Ink a = ink(one), b = ink(scaled);
            EXPECT_NEAR(b.rows, a.rows * s, 1.5 + 0.05 * a.rows * s);
            EXPECT_NEAR(b.columns, a.columns * s, 2.0 + 0.05 * a.columns * s);
            if (s < 1) continue;
            // Sharper than the text at its own size enlarged to the same size.
            const ui::Bitmap rendered = asPicture(scaled);
            const ui::Bitmap enlarged = ui::resample(asPicture(one), scaled.width, scaled.height);
            EXPECT_GT(edgeEnergy(rendered), 1.2 * edgeEnergy(enlarged));
        }
}

// At scale 1 the window shows exactly what the scene composed whole at its
// own size gives, on the title menu and after a while of play, where only
// the changes were painted.
TEST(ScaledScene, AtScaleOneTheWindowIsTheSceneComposedAtItsOwnSize) {
    for (const auto& [w, h] : {std::pair{1366, 768}, {1920, 1080}}) {
        SCOPED_TRACE(testing::Message() << w << " x " << h);
        GameWindow win(w, h);
        ASSERT_EQ(win.frontEnd.scale().s, 1.0);
        const auto same = [&](const char* when) {
            win.app.paint();
            const ui::Canvas& shown = win.app.framebuffer();
            ui::Canvas whole(win.form().width(), win.form().height());
            ui::PaintContext ctx{whole, win.app.text(), win.form().focused()};
            ui::compose(win.form(), ctx, whole.bounds());
            ASSERT_EQ(shown.width(), whole.width());
            ASSERT_EQ(shown.height(), whole.height());
            long long differ = 0;
            for (int y = 0; y < whole.height(); ++y)
                for (int x = 0; x < whole.width(); ++x) differ += shown.pixel(x, y) != whole.pixel(x, y);
            EXPECT_EQ(differ, 0) << when;
        };
        same("title menu");
        win.random.setFallback(3);
        win.startEmptyGame();
        win.advance(4000);
        win.key(ui::vk::Left);
        win.advance(1500);
        same("in a game");
    }
}

// Fullscreen, the window is made over the whole screen and the title
// picture is resampled for the screen's scale before the window opens, at
// the size the first frame draws it; that frame is the one made without
// it, pixel for pixel. A window to be placed on the desktop has no size
// yet: nothing is made beforehand.
TEST(ScaledScene, TheFirstFramesPictureMadeBeforehandChangesNothing) {
    for (const auto& [w, h] : {std::pair{1920, 1080}, {2560, 1440}}) {
        SCOPED_TRACE(testing::Message() << w << " x " << h);
        GameWindow plain(w, h, true, picture("margins"));
        GameWindow ahead(w, h, false, picture("margins"));
        const ui::Bitmap& title = *ahead.s().Img0->picture();
        const double s = ui::ScreenScale::fit(w, h, ahead.form().scaleRule).s;
        ASSERT_GT(s, 1.0);
        ahead.main->prepareFirstFrame();
        EXPECT_EQ(ahead.form().storedBounds, (ui::Rect{0, 0, w, h})) << "made over the whole screen";
        EXPECT_TRUE(ahead.form().scaledPictures().holds(title, ui::scaledLength(title.width, s),
                                                         ui::scaledLength(title.height, s)));
        ahead.app.start(ahead.form());
        ASSERT_EQ(ahead.frontEnd.scale().s, s);
        const ui::Canvas& a = ahead.app.framebuffer();
        const ui::Canvas& b = plain.app.framebuffer();
        ASSERT_EQ(a.width(), b.width());
        ASSERT_EQ(a.height(), b.height());
        long long differ = 0;
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x) differ += a.pixel(x, y) != b.pixel(x, y);
        EXPECT_EQ(differ, 0);
    }
    app::Settings windowed = picture("margins");
    windowed.set("window", "windowed");
    GameWindow win(1920, 1080, false, windowed);
    const ui::Rect stored = win.form().storedBounds;
    win.main->prepareFirstFrame();
    EXPECT_EQ(win.form().storedBounds, stored);
    const ui::Bitmap& title = *win.s().Img0->picture();
    const double s = ui::ScreenScale::fit(1920, 1080, win.form().scaleRule).s;
    EXPECT_FALSE(win.form().scaledPictures().holds(title, ui::scaledLength(title.width, s),
                                                   ui::scaledLength(title.height, s)));
}

// A label of the scene at a scale: its text in the window is as tall as
// the label's text at scale 1 times the scale, drawn inside its box's
// pixels.
TEST(ScaledScene, ALabelsTextIsAsTallAsTheScaleMakesIt) {
    const auto levelInk = [](GameWindow& win) {
        win.random.setFallback(3);
        win.startEmptyGame();
        win.app.paint();
        const ui::Label& level = *win.s().LevelText;
        const ui::Rect box = win.frontEnd.scale().toPixels(level.windowRect());
        int top = box.bottom(), bottom = box.y - 1;
        for (int y = box.y; y < box.bottom(); ++y)
            for (int x = box.x; x < box.right(); ++x)
                if (win.app.framebuffer().pixel(x, y) == level.font().color) {
                    top = std::min(top, y);
                    bottom = std::max(bottom, y);
                }
        return bottom - top + 1;
    };
    GameWindow one(1366, 768);
    const int base = levelInk(one);
    ASSERT_GT(base, 10);
    const struct {
        int w, h;
        const char* picture;
    } cases[] = {{1920, 1080, "fill"}, {2560, 1440, "fill"}, {1280, 720, "margins"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << " x " << c.h);
        GameWindow win(c.w, c.h, true, picture(c.picture));
        const double s = win.frontEnd.scale().s;
        EXPECT_NEAR(levelInk(win), base * s, 2.0 + 0.05 * base * s);
    }
}

}  // namespace
