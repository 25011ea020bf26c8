// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

// M, - and + on the real window: the master gain the sound gets, the notice
// on screen, the settings file, and a game that runs the same with the
// sound off.

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>

#include "../support/TempFolder.h"
#include "GameWindow.h"
#include "ScratchDirectory.h"

namespace {

using apptest::GameWindow;
using namespace ui::vk;

// Turns decibels into the amplitude factor 10^(db/20): 0 dB gives 1.0, -6 dB about 0.501 and -30
// dB about 0.032.
float gainOf(int db) {
    return static_cast<float>(std::pow(10.0, db / 20.0));
}

// Presses a list of keys on a fresh window per case and looks at the state after the last one, so
// the notice expected is that of the final key alone.
TEST(SoundKeys, StepTheVolumeAndTurnTheSoundOffAndOn) {
    struct Case {
        const char* what;
        std::vector<int> keys;
        bool on;
        int db;
        const char* notice;
    };
    // A step is 3 dB and the volume stays within -30 to 0. Twelve minuses would add up to -36, but
    // the tenth already reaches the floor; three minuses and a plus make -9 + 3 = -6. The on/off
    // switch and the volume are separate, so a volume key pressed while the sound is off moves the
    // volume and leaves the sound off.
    const Case cases[] = {
        {"M", {M}, false, 0, "Sound off"},
        {"M twice", {M, M}, true, 0, "Sound on"},
        {"minus", {OemMinus}, true, -3, "Volume -3 dB"},
        {"keypad minus twice", {Subtract, Subtract}, true, -6, "Volume -6 dB"},
        {"down to the floor and past it", std::vector<int>(12, OemMinus), true, -30, "Volume -30 dB"},
        {"down, then keypad plus", {OemMinus, OemMinus, OemMinus, Add}, true, -6, "Volume -6 dB"},
        {"plus at the top", {OemPlus}, true, 0, "Volume 0 dB"},
        {"volume while off", {M, OemMinus}, false, -3, "Volume -3 dB, sound off"},
        {"back on at the volume chosen", {OemMinus, OemMinus, M, M}, true, -6, "Sound on"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameWindow w;
        EXPECT_EQ(w.audio.masterGain, 1.0f) << "full volume from the start";
        for (int k : c.keys) w.key(k);
        EXPECT_EQ(w.main->soundLevel().on(), c.on);
        EXPECT_EQ(w.main->soundLevel().volumeDb(), c.db);
        // While the sound is off the gain has to be 0 whatever volume is stored: after M and minus
        // the level holds -3 dB, yet nothing may be heard.
        EXPECT_FLOAT_EQ(w.audio.masterGain, c.on ? gainOf(c.db) : 0.0f) << "at once, with the key";
        EXPECT_TRUE(w.main->soundNotice().visible());
        EXPECT_EQ(w.main->soundNoticeText(), c.notice);
    }
}

TEST(SoundKeys, TheNoticeStaysForAboutASecondFromTheLastChange) {
    GameWindow w;
    w.random.setFallback(8);
    EXPECT_FALSE(w.main->soundNotice().visible());
    w.key(M);
    w.advance(600);
    w.key(OemMinus);
    // This is 1500 ms after M but 900 ms after the minus, so the notice is still up only if the
    // second key started its time again. The next 100 ms complete the full second.
    w.advance(900);
    EXPECT_TRUE(w.main->soundNotice().visible()) << "the second key showed it anew";
    EXPECT_EQ(w.main->soundNoticeText(), "Volume -3 dB, sound off");
    w.advance(100);
    EXPECT_FALSE(w.main->soundNotice().visible());
    // It sits in the middle of the black margin above the title picture.
    const auto& n = w.main->soundNotice();
    // 960 is half of the 1920 wide form; the tolerance of 2 leaves room for widths halved in whole
    // numbers.
    EXPECT_NEAR(n.left() + n.width() / 2, 960, 2);
    EXPECT_LE(n.top() + n.height(), w.s().Imageback->top());
}

// The sound keys are also characters a player may want in a name, so while the name field has the
// focus they have to end up as text and leave the sound alone.
TEST(SoundKeys, TheNameFieldTypesThemAsBefore) {
    scoretest::ScratchDirectory dir;
    GameWindow w;
    w.random.setFallback(8);
    w.key(F1);
    // A block put in cell 28, in the second row from the top, brings the game to a quick end. The
    // loop watches for the game timer to stop and gives up after 200 steps of 50 ms, so a game
    // that never ends fails the test instead of hanging it.
    w.g().cell(28).Image->show();
    for (int i = 0; i < 200 && w.s().TimerSpel->enabled(); ++i) w.advance(50);
    w.advance(5000);
    // Without the focus in the field the keys below would rightly change the sound, so there is no
    // point in going on.
    ASSERT_EQ(w.form().focused(), w.s().Hightext);
    // Each key arrives as its key and then its character, as from SDL.
    for (auto [key, text] : {std::pair{M, "m"}, {OemMinus, "-"}, {OemPlus, "+"}, {Subtract, "-"}, {Add, "+"}}) {
        w.key(key);
        w.type(text);
    }
    EXPECT_EQ(w.s().Hightext->text(), "m-+-+");
    EXPECT_TRUE(w.main->soundLevel().on());
    // Minus, plus, minus, plus would bring the volume back to 0 dB even if they got through, so
    // this value cannot show it; the notice that must stay hidden does.
    EXPECT_EQ(w.main->soundLevel().volumeDb(), 0);
    EXPECT_EQ(w.audio.masterGain, 1.0f);
    EXPECT_FALSE(w.main->soundNotice().visible());
}

TEST(SoundKeys, SoundOffChangesNoCueAndNoTimer) {
    // Two windows on the same draws: one with the sound off from the start.
    // The title menu, a game to its end and the way back ask for the same
    // cues at the same moments, with the music timers in the same state.
    scoretest::ScratchDirectory dir;
    GameWindow heard, silent;
    silent.key(M);
    ASSERT_EQ(silent.audio.masterGain, 0.0f);
    for (GameWindow* w : {&heard, &silent}) w->random.setFallback(8);
    // Takes one step in both windows and compares at once, so a difference is reported at the step
    // that caused it. cues() hands over what was logged since its last call, so the lists compared
    // are those of this step.
    auto both = [&](auto&& step) {
        step(heard);
        step(silent);
        EXPECT_EQ(heard.cues(), silent.cues());
        EXPECT_EQ(heard.s().TimerCool->enabled(), silent.s().TimerCool->enabled());
        EXPECT_EQ(heard.s().TimerStartMusic->enabled(), silent.s().TimerStartMusic->enabled());
    };
    both([](GameWindow& w) { w.advance(3000); });
    both([](GameWindow& w) { w.key(F1); });
    both([](GameWindow& w) {
        w.g().cell(28).Image->show();
        for (int i = 0; i < 200 && w.s().TimerSpel->enabled(); ++i) w.advance(50);
    });
    both([](GameWindow& w) { w.advance(6000); });
    // The first Enter leaves the name field, the second is the OK that closes the high-score
    // table.
    both([](GameWindow& w) { w.key(Return); w.key(Return); });
    both([](GameWindow& w) { w.advance(2000); });
    EXPECT_EQ(silent.audio.masterGain, 0.0f) << "and the output stayed silent throughout";
}

TEST(SoundKeys, TheLevelIsKeptInTheSettingsFile) {
    testsupport::TempFolder dir;
    const auto file = dir.path() / "settings.ini";
    {
        GameWindow w(1920, 1080, true, app::Settings::load(file));
        w.key(OemMinus);
        w.key(OemMinus);
        w.key(OemMinus);
        w.key(M);
    }
    const auto kept = app::Settings::load(file);
    EXPECT_EQ(kept.get("sound").value_or(""), "off") << "as README shows it";
    // The fallbacks here differ from the values expected, true against off and 0 against -9, so a
    // key absent from the file cannot pass for a kept one.
    EXPECT_EQ(kept.getBool("sound", true), false);
    EXPECT_EQ(kept.getInt("volume_db", 0, -30, 0), -9);
    {
        GameWindow w(1920, 1080, true, app::Settings::load(file));
        EXPECT_FALSE(w.main->soundLevel().on());
        EXPECT_EQ(w.main->soundLevel().volumeDb(), -9);
        EXPECT_EQ(w.audio.masterGain, 0.0f) << "silent from the first moment";
        EXPECT_FALSE(w.main->soundNotice().visible()) << "no notice at start";
        w.key(M);
        // Turning the sound on again goes back to the kept -9 dB, a gain of about 0.355, and not
        // to full volume.
        EXPECT_FLOAT_EQ(w.audio.masterGain, gainOf(-9));
    }
    EXPECT_TRUE(app::Settings::load(file).getBool("sound", false));
}

TEST(SoundKeys, BadValuesInTheFileGiveTheDefaults) {
    struct Case {
        const char* text;
        bool on;
        int db;
    };
    // A number outside -30 to 0 counts as unreadable and gives 0 dB; it is not pulled to the
    // nearest limit, so -45 does not become -30. The two settings are judged apart: a bad volume
    // leaves sound=off in force.
    const Case cases[] = {
        {"sound=maybe\nvolume_db=loud\n", true, 0},
        {"sound=off\nvolume_db=-45\n", false, 0},
        {"sound=on\nvolume_db=5\n", true, 0},
        {"sound=0\n", false, 0},  // as earlier versions wrote it
        {"sound=1\n", true, 0},
        {"volume_db=-7\n", true, -9},  // between two steps: the quieter one
        {"volume_db=-30\n", true, -30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        testsupport::TempFolder dir;
        const auto file = dir.path() / "settings.ini";
        { std::ofstream(file) << c.text; }
        // The stream above is a temporary that closes at the end of its own statement, so the text
        // is in the file before it is loaded here.
        GameWindow w(1920, 1080, true, app::Settings::load(file));
        EXPECT_EQ(w.main->soundLevel().on(), c.on);
        EXPECT_EQ(w.main->soundLevel().volumeDb(), c.db);
    }
}

}  // namespace
