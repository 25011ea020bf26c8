// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include "../app/GameWindow.h"
#include "game/Score.h"

namespace {

// The pop-up alone: the ambience, which draws from the same generator, and
// the title music's timer are stopped, so that every draw of the script and
// every cue heard belongs to the pop-up.
// A form of width x height scene units (whatever screen shows it at what
// scale): the scares see only the form's size.
struct Popup {
    apptest::GameWindow w;
    explicit Popup(int width = 1920, int height = 1080) {
        // The size is set before any tick, because the ghosts' ranges, their edges and whether
        // they show at all follow from it.
        w.form().resizeWindow(width, height);
        w.s().Timersnd->setEnabled(false);
        w.s().TimerCool->setEnabled(false);
        // Reading the cues also empties the list, so whatever the window played while starting is
        // thrown away here.
        w.cues();
    }
    scene::Scene& s() { return w.s(); }
    std::int32_t& effect() { return w.g().ScareEffect; }
    // What the game does when it scores.
    void start(const std::string& text, int left, int top) { game::StartScorePopup(s(), text, left, top); }
    // Calls the timer's handler directly, so no time passes and nothing else that waits on the
    // clock can run. Tests that need the timer itself advance the clock by 100 per tick instead.
    void tick() { w.main->TimerScoreTimer(); }
};

// Draws for the first tick's choice on a 1920 x 1080 window: the effect,
// the tops of ghosts 1 .. 3, the lefts of ghosts 4 and 5.
void chooseOn1920(scene::ScriptedRandom& r, int effect) { r.push({effect - 1, 100, 200, 300, 400, 500}); }

// Follows one pop-up through its whole life. Each tick lifts the number by 70, takes 2 off its
// font size down to a floor of 8, lowers the splat by 10 and takes 5 off its width and height.
// From 540 the first tick therefore gives 470, and the splat, which starts 20 below the number,
// goes from 560 to 570.
TEST(ScorePopup, FromTheBottomRowItEndsAtTheTenthTick) {
    Popup p;
    p.start("4", 200, 540);
    chooseOn1920(p.w.random, 6);
    // One pair for each of the ten ticks. Together with the six draws of the choice that makes 26,
    // and the check that none remain shows that the choice is made once while the tremble is drawn
    // anew.
    for (int i = 0; i < 10; ++i) p.w.random.push({0, 0});  // the scream trembles right and down

    const struct {
        int numberTop, fontSize, splatTop, splatSize;
    } ticks[] = {{470, 18, 570, 45}, {400, 16, 580, 40}, {330, 14, 590, 35}, {260, 12, 600, 30}, {190, 10, 610, 25},
                 {120, 8, 620, 20},  {50, 8, 630, 15},   {-20, 8, 640, 10},  {-90, 8, 650, 5}};
    for (const auto& t : ticks) {
        p.w.advance(100);
        SCOPED_TRACE(t.numberTop);
        EXPECT_EQ(p.s().VisaPoint->top(), t.numberTop);
        EXPECT_EQ(p.s().VisaPoint->font().size(), t.fontSize);
        EXPECT_EQ(p.s().Imagesplat->top(), t.splatTop);
        EXPECT_EQ(p.s().Imagesplat->width(), t.splatSize);
        EXPECT_EQ(p.s().Imagesplat->height(), t.splatSize);
        EXPECT_EQ(p.s().Imagesplat->left(), 180);
        EXPECT_TRUE(p.s().Imagesplat->visible());
        EXPECT_TRUE(p.s().Panelhstor->visible());
        EXPECT_TRUE(p.s().TimerScore->enabled());
        EXPECT_EQ(p.effect(), 6);
    }
    p.w.advance(100);  // the tenth tick: the splat reaches 0 x 0, then all ends
    EXPECT_FALSE(p.s().TimerScore->enabled());
    EXPECT_EQ(p.effect(), 0);
    EXPECT_FALSE(p.s().Panelhstor->visible());
    EXPECT_FALSE(p.s().Imagesplat->visible());
    // The end puts the splat back to its full 50 x 50, so the next pop-up does not begin with a
    // vanished one. Its top still shows the last step, 650 + 10.
    EXPECT_EQ(p.s().Imagesplat->width(), 50);
    EXPECT_EQ(p.s().Imagesplat->height(), 50);
    EXPECT_EQ(p.s().Imagesplat->top(), 660);
    EXPECT_EQ(p.s().VisaPoint->top(), -90) << "the number stays out of sight";
    EXPECT_EQ(p.w.random.remaining(), 0u);
    const auto cues = p.w.cues();
    // Ten ticks with four cues each. This must be an assertion that stops the test, since the loop
    // below reads the list in groups of four.
    ASSERT_EQ(cues.size(), 40u);
    for (std::size_t i = 0; i < cues.size(); i += 4)
        EXPECT_EQ(std::vector<std::string>(cues.begin() + static_cast<long>(i), cues.begin() + static_cast<long>(i) + 4),
                  (std::vector<std::string>{"play GhostWail", "play Moan", "play MaleScream", "play Cackle"}));
    p.w.advance(1000);
    EXPECT_TRUE(p.w.cues().empty()) << "the timer has stopped";
}

// The number starts at the very top, so a climb of 70 a tick takes it out of sight almost at once.
// The lifetime depends on the starting row, not on a fixed count of ticks. The two extra draws are
// the ghost's edge, one for each tick.
TEST(ScorePopup, FromTheTopRowItEndsAtTheSecondTick) {
    Popup p;
    p.start("4", 0, 0);
    chooseOn1920(p.w.random, 1);
    p.w.random.push({1, 1});
    p.tick();
    EXPECT_TRUE(p.s().TimerScore->enabled());
    p.tick();
    EXPECT_FALSE(p.s().TimerScore->enabled());
    EXPECT_FALSE(p.s().imghorror1->visible());
}

// One row of the table below: the effect and window size, the draws to feed in, and the state
// expected after a single tick.
struct Effect {
    int effect;
    int width, height;
    // The draws after the choice, and what the first tick shows.
    std::vector<int> choice;
    // 1 picks the left or top edge at 0. 0 picks the far edge, which is the window's size less the
    // picture's: ghost 1 is 271 wide, so on 1920 it goes to 1649.
    int edgeDraw;
    const char* picture;
    int left, top;
    bool shown;
    std::vector<std::string> cues;
};

TEST(ScorePopup, EachEffectJumpsToItsEdgeAndShowsOnlyOnALargeEnoughWindow) {
    // 1920 x 1080: the tops of ghosts 1 .. 3 drawn from 434, 430, 556, the
    // lefts of 4 and 5 from 1409, 1452. 1280 x 768: from 122, 118, 244 and 769, 812.
    const std::vector<int> big{100, 200, 300, 400, 500};
    // The smaller window needs its own draws, since each must lie below its range: 200 would not
    // fit the 118 that ghost 2 has to move in.
    const std::vector<int> small{100, 110, 120, 700, 800};
    // Effects 1 to 3 jump between left and right, 4 and 5 between top and bottom. The rows at the
    // thresholds show that ghost 1 needs a width above 1400 and ghost 4 a height above 900. A
    // hidden ghost is still placed and its cue still plays.
    const Effect cases[] = {
        {1, 1920, 1080, big, 1, "imghorror1", 0, 100, true, {"play Whisper"}},
        {1, 1920, 1080, big, 0, "imghorror1", 1920 - 271, 100, true, {"play Whisper"}},
        {2, 1920, 1080, big, 1, "Imghorror2", 0, 200, true, {"play ShriekScream"}},
        {3, 1920, 1080, big, 0, "imghorror3", 1920 - 300, 300, true, {"play ShortScream"}},
        {4, 1920, 1080, big, 1, "imghorror4", 400, 0, true, {"play MaleScream"}},
        {5, 1920, 1080, big, 0, "imghorror5", 500, 1080 - 200, true, {"play Cackle"}},
        {1, 1280, 768, small, 1, "imghorror1", 0, 100, false, {"play Whisper"}},
        {2, 1280, 768, small, 0, "Imghorror2", 1280 - 359, 110, false, {"play ShriekScream"}},
        {3, 1280, 768, small, 1, "imghorror3", 0, 120, false, {"play ShortScream"}},
        {4, 1280, 768, small, 0, "imghorror4", 700, 768 - 200, false, {"play MaleScream"}},
        {5, 1280, 768, small, 1, "imghorror5", 800, 0, false, {"play Cackle"}},
        // Just at the thresholds the ghosts still hide.
        {1, 1400, 1080, big, 1, "imghorror1", 0, 100, false, {"play Whisper"}},
        {1, 1401, 1080, big, 1, "imghorror1", 0, 100, true, {"play Whisper"}},
        {4, 1920, 900, {100, 200, 300, 400, 500}, 1, "imghorror4", 400, 0, false, {"play MaleScream"}},
        {4, 1920, 901, {100, 200, 300, 400, 500}, 1, "imghorror4", 400, 0, true, {"play MaleScream"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.effect) + " on " + std::to_string(c.width) + " x " + std::to_string(c.height));
        // A fresh pop-up for each row, because a running one keeps its effect and would not take
        // the draws of a new choice.
        Popup p(c.width, c.height);
        p.start("4", 200, 300);
        p.w.random.push(c.effect - 1);
        for (int d : c.choice) p.w.random.push(d);
        p.w.random.push(c.edgeDraw);
        p.tick();
        EXPECT_EQ(p.effect(), c.effect);
        const auto& pic = p.w.form().get<ui::Image>(c.picture);
        EXPECT_EQ(pic.left(), c.left);
        EXPECT_EQ(pic.top(), c.top);
        EXPECT_EQ(pic.visible(), c.shown);
        EXPECT_EQ(p.w.cues(), c.cues);
        // Nothing left over proves that the tick took exactly one draw for the effect, five for
        // the places and one for the edge, even though only one ghost is used.
        EXPECT_EQ(p.w.random.remaining(), 0u);
        for (const char* other : {"imghorror1", "Imghorror2", "imghorror3", "imghorror4", "imghorror5"})
            if (std::string(other) != c.picture) {
                EXPECT_FALSE(p.w.form().get<ui::Image>(other).visible()) << other;
            }
        EXPECT_FALSE(p.s().Panelhstor->visible());
    }
}

TEST(ScorePopup, AGhostJumpsBetweenItsEdgesAndKeepsItsPlaceAlongThem) {
    Popup p;
    p.start("4", 200, 540);
    chooseOn1920(p.w.random, 2);
    // One draw per tick: left, right, left. The top of 200 comes from the choice on the first tick
    // and is not drawn again.
    p.w.random.push({1, 0, 1});
    p.tick();
    EXPECT_EQ(p.s().Imghorror2->left(), 0);
    p.tick();
    EXPECT_EQ(p.s().Imghorror2->left(), 1920 - 359);
    p.tick();
    EXPECT_EQ(p.s().Imghorror2->left(), 0);
    EXPECT_EQ(p.s().Imghorror2->top(), 200);
    EXPECT_EQ(p.w.cues(), (std::vector<std::string>{"play ShriekScream", "play ShriekScream", "play ShriekScream"}));
}

// A draw of 1 moves the panel one unit towards the left or top, and the other values tried move it
// one unit the other way. It is never exactly centred in these cases. The half is a whole-number
// division, so 1281 x 769 gives the same centre as 1280 x 768, namely 640 and 384.
TEST(ScorePopup, TheScreamTremblesOnePixelOffTheCentre) {
    const struct {
        int width, height;
        int leftDraw, topDraw;
        int left, top;
    } cases[] = {
        {1920, 1080, 1, 1, 960 - 645 - 1, 540 - 389 - 1},
        {1920, 1080, 0, 4, 960 - 645 + 1, 540 - 389 + 1},
        {1920, 1080, 3, 1, 960 - 645 + 1, 540 - 389 - 1},
        {1280, 768, 1, 2, 640 - 645 - 1, 384 - 389 + 1},
        {1281, 769, 2, 2, 640 - 645 + 1, 384 - 389 + 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
        Popup p(c.width, c.height);
        p.start("4", 200, 300);
        p.w.random.setFallback(0);
        // 5 selects effect 6, the five zeros are the ghosts' places, which this effect does not
        // show, and the last two are the horizontal and vertical tremble.
        p.w.random.push({5, 0, 0, 0, 0, 0, c.leftDraw, c.topDraw});
        p.tick();
        EXPECT_EQ(p.s().Panelhstor->left(), c.left);
        EXPECT_EQ(p.s().Panelhstor->top(), c.top);
        EXPECT_TRUE(p.s().Panelhstor->visible());
        EXPECT_EQ(p.w.cues(), (std::vector<std::string>{"play GhostWail", "play Moan", "play MaleScream", "play Cackle"}));
    }
}

TEST(ScorePopup, AWindowNoLargerThanAGhostDrawsNothingForItsPlace) {
    // 1280 x 650: ghost 1 has 4 px to move in, ghost 2 (650 tall) none,
    // ghost 3 126; the lefts of 4 and 5 from 769 and 812.
    Popup p(1280, 650);
    p.start("4", 200, 300);
    // 1 selects effect 2. The next four are the highest values their ranges allow, such as 3 out
    // of 4, and the last is the edge. Ghost 2 takes no draw, and if it did, every later value
    // would land on the wrong ghost.
    p.w.random.push({1, 3, 125, 768, 811, 1});
    p.tick();
    EXPECT_EQ(p.w.random.remaining(), 0u);
    EXPECT_EQ(p.s().imghorror1->top(), 3);
    EXPECT_EQ(p.s().Imghorror2->top(), 0);
    EXPECT_EQ(p.s().imghorror3->top(), 125);
    EXPECT_EQ(p.s().imghorror4->left(), 768);
    EXPECT_EQ(p.s().imghorror5->left(), 811);
    EXPECT_EQ(p.s().Imghorror2->left(), 0);
    EXPECT_FALSE(p.s().Imghorror2->visible());

    Popup tiny(200, 100);  // smaller than every ghost: no draw at all for the places
    tiny.start("4", 0, 300);
    // Only the effect, 4, and its edge are drawn. The far edge is then 100 - 200, so the ghost's
    // top is negative and lies above the window.
    tiny.w.random.push({3, 0});
    tiny.tick();
    EXPECT_EQ(tiny.w.random.remaining(), 0u);
    EXPECT_EQ(tiny.s().imghorror4->top(), 100 - 200);
}

TEST(ScorePopup, ANewScoreWhileRunningKeepsTheEffectAndTheShrunkenSplat) {
    Popup p;
    p.start("4", 200, 540);
    chooseOn1920(p.w.random, 3);
    // The script covers only the choice. The edge draws of the ticks that follow are answered by
    // the fallback, 1.
    p.w.random.setFallback(1);
    p.tick();
    p.tick();
    EXPECT_EQ(p.s().Imagesplat->width(), 40);
    // Starting again moves the number and the splat and sets the font back to 20, but leaves the
    // splat's size at 40 and the effect at 3. The next tick carries on from there: width 35, and
    // top 300 + 20 + 10 = 330.
    p.start("103", 100, 300);
    EXPECT_EQ(p.s().VisaPoint->font().size(), 20);
    const long long drawsBefore = p.w.random.draws();
    p.tick();
    EXPECT_EQ(p.w.random.draws() - drawsBefore, 1) << "no new choice, only the jump";
    EXPECT_EQ(p.effect(), 3);
    EXPECT_EQ(p.s().Imagesplat->width(), 35);
    EXPECT_EQ(p.s().Imagesplat->left(), 80);
    EXPECT_EQ(p.s().Imagesplat->top(), 330);
    EXPECT_EQ(p.s().VisaPoint->top(), 230);
    EXPECT_EQ(p.s().VisaPoint->font().size(), 18);
}

TEST(ScorePopup, ASplatShrunkBelowNothingShowsNothing) {
    Popup p;
    p.w.startEmptyGame();
    // The game's own timer is stopped so that the running game cannot change the board between the
    // two pictures compared below.
    p.s().TimerSpel->setEnabled(false);
    p.w.random.setFallback(1);
    p.w.random.push(0);  // effect 1, hidden behind the background on the board's side
    p.start("4", 200, 540);
    for (int i = 0; i < 12; ++i) {
        p.tick();
        // Without this the pop-up would end at its tenth tick and restore the splat. Restarted
        // after six ticks it lasts through all twelve, which take the size to 50 - 12 * 5 = -10.
        if (i == 5) p.start("4", 200, 400);  // a second score keeps the pop-up running
    }
    ASSERT_TRUE(p.s().TimerScore->enabled());
    ASSERT_TRUE(p.s().Imagesplat->visible());
    ASSERT_LT(p.s().Imagesplat->width(), 0);
    p.s().VisaPoint->hide();
    // Reaches 60 to each side of the splat's corner, so a picture painted backwards from a
    // negative size would be caught as well as one painted forwards.
    const ui::Rect area{p.s().Imagesplat->windowRect().x - 60, p.s().Imagesplat->windowRect().y - 60, 120, 120};
    const auto pixels = [&] {
        std::vector<ui::Rgb> px;
        for (int y = area.y; y < area.bottom(); ++y)
            for (int x = area.x; x < area.right(); ++x) px.push_back(p.w.pixel(x, y));
        return px;
    };
    const auto withSplat = pixels();
    p.s().Imagesplat->hide();
    // The splat counted as visible in the first picture and is hidden in the second, so equal
    // pixels mean it had painted nothing.
    EXPECT_EQ(pixels(), withSplat);
}

TEST(ScorePopup, ANewGameEndsARunningPopupAtItsNextTickAfterOneMoreScare) {
    Popup p;
    p.start("4", 200, 540);
    chooseOn1920(p.w.random, 4);
    // The first 1 is the edge for the tick below. The second is taken by the new game, ahead of
    // the 88 draws that leave the board empty.
    p.w.random.push({1, 1});
    p.tick();
    for (int i = 0; i < 88; ++i) p.w.random.push(8);  // a new game on an empty board
    p.w.main->NewGame();
    // The new game clears the effect but leaves the pop-up's timer running. The next tick finds no
    // effect, so it chooses again, plays that cue and then ends everything, with both ghosts
    // hidden.
    EXPECT_EQ(p.effect(), 0);
    p.w.cues();
    chooseOn1920(p.w.random, 5);
    p.w.random.push(1);
    p.tick();
    EXPECT_EQ(p.w.cues(), (std::vector<std::string>{"play Cackle"}));
    EXPECT_EQ(p.s().imghorror5->left(), 500) << "the new choice was made";
    EXPECT_FALSE(p.s().imghorror5->visible());
    EXPECT_FALSE(p.s().imghorror4->visible());
    EXPECT_FALSE(p.s().TimerScore->enabled());
    EXPECT_EQ(p.effect(), 0);
    EXPECT_EQ(p.w.random.remaining(), 0u);
}

}  // namespace
