// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

// The large pictures unpack when first drawn and may drop their pixels while
// hidden: whatever is drawn is the same as with every picture unpacked.

#include <gtest/gtest.h>

#include <vector>

#include "GameWindow.h"
#include "assets/Pictures.h"
#include "score/Ambience.h"
#include "score/ScareEffects.h"

namespace {

using assets::Pic;

// What the window shows, every 7th pixel of every 7th row.
std::vector<ui::Rgb> seen(apptest::GameWindow& w) {
    w.app.paint();
    std::vector<ui::Rgb> out;
    for (int y = 0; y < 1080; y += 7)
        for (int x = 0; x < 1920; x += 7) out.push_back(w.app.framebuffer().pixel(x, y));
    return out;
}

TEST(PicturesOnDemand, HiddenPicturesUnpackWhenNeededAndAgainAfterADrop) {
    const scene::Pictures p = app::scenePictures();
    EXPECT_FALSE(p.Img0->pixels.empty());  // the title menu's, unpacked at once
    EXPECT_FALSE(p.b[0]->pixels.empty());
    const struct {
        const ui::Picture& picture;
        Pic id;
        bool later;
    } cases[] = {{p.Img0, Pic::Img0, false},         {p.Imageback, Pic::Imageback, true},
                 {p.imggameback, Pic::imggameback, true}, {p.Imagehighscore, Pic::Imagehighscore, true},
                 {p.Imagehstor, Pic::Imagehstor, true}, {p.imghorror1, Pic::imghorror1, true},
                 {p.imghorror5, Pic::imghorror5, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.id));
        const std::vector<ui::Rgb> whole = assets::loadPicture(c.id).pixels;
        EXPECT_EQ(c.picture->pixels.empty(), c.later);
        EXPECT_EQ(c.picture->ready().pixels, whole);
        c.picture->drop();
        EXPECT_TRUE(c.picture->pixels.empty());
        // Reading a pixel unpacks them again.
        EXPECT_EQ(c.picture->at(0, c.picture->height - 1),
                  whole[static_cast<std::size_t>(c.picture->height - 1) * static_cast<std::size_t>(c.picture->width)]);
        EXPECT_EQ(c.picture->pixels, whole);
    }
    // A picture without a source keeps its pixels.
    ui::Bitmap plain(3, 2, 0x123456);
    plain.drop();
    EXPECT_EQ(plain.pixels.size(), 6u);
}

TEST(PicturesOnDemand, TheScareAndTheTitleMenuLookTheSameAfterTheirPixelsWereDropped) {
    apptest::GameWindow w;
    const std::vector<ui::Rgb> title = seen(w);
    w.startEmptyGame();
    EXPECT_TRUE(w.s().Img0->picture()->pixels.empty());  // not kept during a game

    ui::Panel& scare = *w.s().Panelhstor;
    const std::vector<ui::Rgb> playing = seen(w);
    scare.show();
    const std::vector<ui::Rgb> first = seen(w);
    EXPECT_NE(first, playing);
    score::hideScares(w.s());
    EXPECT_TRUE(w.s().Imagehstor->picture()->pixels.empty());
    scare.show();
    EXPECT_EQ(seen(w), first);
    score::hideScares(w.s());

    w.key(ui::vk::Escape);  // back to the title menu
    ASSERT_TRUE(w.s().PanelIntro->visible());
    EXPECT_EQ(seen(w), title);
}

TEST(PicturesOnDemand, TheBoardTheFaceAndTheHighScoresLetGoWhenUnseenAndLookTheSameAgain) {
    apptest::GameWindow w;
    w.random.setFallback(0);  // no lightning, the first of every choice
    scene::Scene& s = w.s();
    const auto holds = [](const ui::Image* i) { return !i->picture()->pixels.empty(); };

    w.startEmptyGame();
    const std::vector<ui::Rgb> playing = seen(w);
    // A flash shows the face; the next quiet tick hides it and drops it.
    s.imggameback->hide();
    const std::vector<ui::Rgb> face = seen(w);
    EXPECT_NE(face, playing);
    score::tickAmbience(s, w.random, w.audio);
    EXPECT_FALSE(holds(s.Imageback2));
    EXPECT_EQ(seen(w), playing);
    s.imggameback->hide();
    EXPECT_EQ(seen(w), face);
    s.imggameback->show();

    // The full-window scare covers the scene whole: what lies beneath lets
    // go while it shows, and the board is drawn as before once it hides.
    score::runScare(6, s, w.random, w.audio);
    EXPECT_NE(seen(w), playing);
    EXPECT_FALSE(holds(s.Imageback));
    EXPECT_FALSE(holds(s.imggameback));
    score::hideScares(s);
    EXPECT_EQ(seen(w), playing);

    // Back on the title menu the board's pictures go.
    w.key(ui::vk::Escape);
    ASSERT_TRUE(s.PanelIntro->visible());
    EXPECT_FALSE(holds(s.Imageback));
    EXPECT_FALSE(holds(s.imggameback));
    EXPECT_FALSE(holds(s.Imageback2));
    const std::vector<ui::Rgb> title = seen(w);

    // The high-score panel lets go of its art when it hides (its OK
    // button has the focus, and Enter presses it).
    w.key(ui::vk::F2);
    const std::vector<ui::Rgb> table = seen(w);
    EXPECT_NE(table, title);
    w.key(ui::vk::Return);
    EXPECT_FALSE(holds(s.Imagehighscore));
    EXPECT_EQ(seen(w), title);
    w.key(ui::vk::F2);
    EXPECT_EQ(seen(w), table);
    w.key(ui::vk::Return);

    // The next game's board is drawn as the first was.
    w.startEmptyGame();
    EXPECT_EQ(seen(w), playing);

    // At game over the high-score panel lies over the whole board.
    s.TimerSpel->setEnabled(false);
    w.main->EndGame();
    EXPECT_NE(seen(w), playing);
    EXPECT_FALSE(holds(s.imggameback));
    EXPECT_TRUE(holds(s.Imageback)) << "the scene around the panel still shows";
}

}  // namespace
