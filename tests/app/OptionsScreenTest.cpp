// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

// The options screen and the title menu's focus on the real window, worked
// by keyboard alone, by mouse alone and by pad alone: every change is in
// the settings file at once and at work in the game.

#include <gtest/gtest.h>

#include <fstream>

#include "../support/TempFolder.h"
#include "GameWindow.h"
#include "app/KeyBindings.h"
#include "scene/ScreenStates.h"
#include "ui/Image.h"

namespace {

using apptest::GameWindow;
namespace vk = ui::vk;
using ui::PadButton;

// Each test gets a folder of its own. The order of the first three members matters: the file lies
// in the folder and the window reads the file, so the window is built last and destroyed first.
struct Options : ::testing::Test {
    testsupport::TempFolder folder{"nd-options"};
    std::filesystem::path file = folder / "settings.ini";
    std::unique_ptr<GameWindow> w = std::make_unique<GameWindow>(1920, 1080, true, apptest::actualPictureFrom(file));

    app::OptionsScreen& options() { return w->main->options(); }
    // Reads the file afresh on each call, so a value returned here has reached the disk and not
    // just the window's own settings.
    std::optional<std::string> kept(const std::string& key) { return app::Settings::load(file).get(key); }
    // Down until the row of the settings key has the focus.
    void focusByKeys(const std::string& key, int down = vk::Down) {
        const int row = options().rowOf(key);
        ASSERT_GE(row, 0) << key;
        // The cap of 100 presses lets a row that never takes the focus fail the check below
        // instead of looping for ever.
        for (int i = 0; i < 100 && options().focus() != row; ++i) w->key(down);
        ASSERT_EQ(options().focus(), row);
    }
    // Press and release come with no time between them, and the release keeps the button from
    // repeating in later advances. advance(0) lets the window handle both without moving the
    // clock.
    void pad(PadButton b) {
        w->frontEnd.padButton(0, b, true);
        w->frontEnd.padButton(0, b, false);
        w->advance(0);
    }
    void focusByPad(const std::string& key) {
        const int row = options().rowOf(key);
        for (int i = 0; i < 100 && options().focus() != row; ++i) pad(PadButton::DpadDown);
        ASSERT_EQ(options().focus(), row);
    }
    // Clicks the middle of the row. The rectangle comes from the screen itself, so the tests hold
    // when rows move.
    void clickRow(const std::string& key) {
        const ui::Rect r = options().rowRect(options().rowOf(key));
        w->click(r.x + r.w / 2, r.y + r.h / 2);
    }
};

// Right steps a value on and Left steps it back. Enter steps on too, and from the last value
// returns to the first: lightning goes full, dim, off, full. Key rows instead wait for the key to
// bind.
TEST_F(Options, ByKeyboardAlone) {
    w->key(vk::F3);
    ASSERT_TRUE(options().shown());
    EXPECT_TRUE(scene::onTitleMenu(w->s())) << "over the title menu";
    focusByKeys("lightning");
    w->key(vk::Right);
    EXPECT_EQ(kept("lightning"), "dim") << "kept at once";
    w->key(vk::Return);
    EXPECT_EQ(kept("lightning"), "off");
    w->key(vk::Return);
    EXPECT_EQ(kept("lightning"), "full") << "Enter goes round";
    focusByKeys("music_db");
    w->key(vk::Right);
    w->key(vk::Right);
    EXPECT_EQ(kept("music_db"), "-6");
    // -6 dB is the amplitude factor 10^(-6/20), about 0.501; two steps of 3 dB lead there from 0.
    EXPECT_FLOAT_EQ(w->audio.cueGains[11], 0.50118723f) << "heard at once";
    w->key(vk::Left);
    EXPECT_EQ(kept("music_db"), "-3");
    // A key: Enter, then the key; Esc cancels the waiting.
    focusByKeys("key_left");
    w->key(vk::Return);
    EXPECT_TRUE(options().waiting());
    EXPECT_EQ(options().valueText(options().focus()), "Press a key");
    w->key(vk::Escape);
    EXPECT_FALSE(options().waiting());
    EXPECT_TRUE(options().shown()) << "Esc cancelled the waiting only";
    // Esc ended the wait without binding anything, so a new one has to be opened. The refused F1
    // does not end it, so A needs no further Enter.
    w->key(vk::Return);
    w->key(vk::F1);  // the title menu's own: refused, still waiting
    EXPECT_TRUE(options().waiting());
    w->key('A');
    EXPECT_EQ(kept("key_left"), "A");
    EXPECT_EQ(w->main->bindings().key(app::Action::Left), 'A');
    // The right's key taken by the left: they swap.
    focusByKeys("key_right");
    w->key(vk::Return);
    // Left holds A and right still holds its default, the Right arrow. Giving A to right hands
    // that arrow to left, so neither action loses its key.
    w->key('A');
    EXPECT_EQ(kept("key_right"), "A");
    EXPECT_EQ(kept("key_left"), "Right");
    focusByKeys("defaults");
    w->key(vk::Return);
    EXPECT_EQ(kept("key_left"), "Left");
    EXPECT_EQ(kept("key_right"), "Right");
    // Compares the whole set with a freshly made one, not just the two keys changed above.
    EXPECT_EQ(w->main->bindings(), app::KeyBindings{});
    w->key(vk::Escape);
    EXPECT_FALSE(options().shown());
    EXPECT_TRUE(scene::onTitleMenu(w->s())) << "Esc closed the options, not the game";
    EXPECT_FALSE(w->form().closed());
}

// The four play aids: each change is kept and at work at once; the
// starting level and the plaque show in the next game.
TEST_F(Options, ThePlayAids) {
    w->key(vk::F3);
    // Both aids are off without an entry in the file, so a single Enter turns each on.
    for (const char* key : {"preview", "ghost"}) {
        focusByKeys(key);
        w->key(vk::Return);
        EXPECT_EQ(kept(key), "on") << key;
    }
    focusByKeys("start_level");
    EXPECT_EQ(options().valueText(options().focus()), "< 1 >");
    for (int i = 0; i < 4; ++i) w->key(vk::Right);
    EXPECT_EQ(kept("start_level"), "5");
    focusByKeys("game_over_beat");
    EXPECT_EQ(options().valueText(options().focus()), "< on >") << "on unless turned off";
    w->key(vk::Return);
    EXPECT_EQ(kept("game_over_beat"), "off");
    // The left column still ends above the command rows.
    EXPECT_LE(options().rowRect(options().rowOf("game_over_beat")).bottom(),
              options().rowRect(options().rowOf("help")).y);
    // Read from the window, not from the file: the changes are in force before the screen closes.
    const game::PlayAids& aids = w->main->playAids();
    EXPECT_TRUE(aids.preview);
    EXPECT_TRUE(aids.ghost);
    EXPECT_EQ(aids.startLevel, 5);
    EXPECT_FALSE(aids.gameOverBeat);
    w->key(vk::Escape);
    w->random.setFallback(8);
    w->key(vk::F1);
    EXPECT_EQ(w->s().LevelText->caption(), "5");
    // Level 5 falls faster than level 1, whose interval is 350 ms: 10 ms less for each of the four
    // levels gives 310.
    EXPECT_EQ(w->g().FallInterval, 310);
    EXPECT_TRUE(w->s().PanelNext->visible());
}

TEST_F(Options, FromAPausedGameAndBackToThePause) {
    // The scripted draws for the rubble are used first; this fallback answers only those after
    // them.
    w->random.setFallback(0);
    w->startEmptyGame();
    w->key(vk::F3);
    EXPECT_FALSE(options().shown()) << "not while the game runs";
    w->key(vk::P);
    w->key(vk::F3);
    ASSERT_TRUE(options().shown());
    // With the game running, 3000 ms would drop the piece about eight times at 350 ms a step, Left
    // would shift it and P would end the pause. An unchanged cell and the pause still on rule out
    // all three.
    const int cell = w->g().block(1).Cell;
    w->advance(3000);
    w->key(vk::Left);
    w->key(vk::P);
    EXPECT_EQ(w->g().block(1).Cell, cell) << "the game waits, its keys do nothing";
    EXPECT_TRUE(scene::paused(w->s()));
    w->key(vk::Escape);
    EXPECT_FALSE(options().shown());
    EXPECT_TRUE(scene::paused(w->s()));
    EXPECT_FALSE(scene::onTitleMenu(w->s())) << "back to the pause, not to the menu";
    w->key(vk::P);
    EXPECT_FALSE(scene::paused(w->s()));
}

TEST_F(Options, ByMouseAlone) {
    const ui::Rect hot = w->main->optionsHotSpot().windowRect();
    w->click(hot.x + hot.w / 2, hot.y + hot.h / 2);
    ASSERT_TRUE(options().shown());
    clickRow("scares");
    EXPECT_EQ(kept("scares"), "edges");
    clickRow("sound");
    EXPECT_EQ(kept("sound"), "off");
    // The sound row works through the master gain: 0 when off and 1 when on again.
    EXPECT_EQ(w->audio.masterGain, 0.0f);
    clickRow("sound");
    EXPECT_EQ(w->audio.masterGain, 1.0f);
    // A click on the panel between rows does nothing, and reaches nothing beneath.
    const ui::Rect p = options().panel().windowRect();
    w->click(p.x + p.w / 2, p.y + p.h - 60);
    EXPECT_TRUE(options().shown());
    EXPECT_TRUE(scene::onTitleMenu(w->s()));
    clickRow("close");
    EXPECT_FALSE(options().shown());
    EXPECT_TRUE(scene::onTitleMenu(w->s()));
}

TEST_F(Options, ByPadAlone) {
    pad(PadButton::X);
    ASSERT_TRUE(options().shown());
    focusByPad("lightning");
    pad(PadButton::DpadRight);
    EXPECT_EQ(kept("lightning"), "dim");
    pad(PadButton::A);
    EXPECT_EQ(kept("lightning"), "off");
    focusByPad("pad_left");
    pad(PadButton::A);
    EXPECT_TRUE(options().waiting());
    EXPECT_EQ(options().valueText(options().focus()), "Press a button");
    // On the menu Y opens the high scores; while a row waits it is taken as the button to bind.
    pad(PadButton::Y);
    EXPECT_EQ(kept("pad_left"), "y");
    // An action can have several buttons; binding one here leaves it as the only one.
    EXPECT_EQ(w->main->bindings().pad(app::Action::Left), std::vector<PadButton>{PadButton::Y});
    focusByPad("pad_right");
    pad(PadButton::A);
    pad(PadButton::Y);
    EXPECT_EQ(kept("pad_right"), "y");
    EXPECT_EQ(kept("pad_left"), "dpright") << "swapped";
    pad(PadButton::B);
    EXPECT_FALSE(options().shown());
    EXPECT_TRUE(scene::onTitleMenu(w->s()));
    // The next start reads them all back.
    w.reset();
    // The old window is reset first, because assignment alone would build the new one while the
    // old still existed.
    w = std::make_unique<GameWindow>(1920, 1080, true, apptest::actualPictureFrom(file));
    EXPECT_EQ(w->main->bindings().pad(app::Action::Right), std::vector<PadButton>{PadButton::Y});
    w->key(vk::F3);
    EXPECT_EQ(options().valueText(options().rowOf("lightning")), "< off >");
}

// The entries are numbered 0 New game, 1 High scores, 2 Exit and 3 Options, and the focus goes
// round at both ends. It keeps its place while another screen or a game is open, which the later
// steps count on: two Ups from 3 reach 1, one more reaches 0, and two more reach 2.
TEST_F(Options, TheTitleMenuByKeysAndByPad) {
    EXPECT_FALSE(w->main->titleFocusShown()) << "no frame until the keys are used";
    w->key(vk::Down);
    EXPECT_TRUE(w->main->titleFocusShown());
    EXPECT_EQ(w->main->titleFocus(), 0) << "the first press shows where the focus is";
    w->key(vk::Down);
    w->key(vk::Down);
    w->key(vk::Down);
    EXPECT_EQ(w->main->titleFocus(), 3);
    w->key(vk::Down);
    EXPECT_EQ(w->main->titleFocus(), 0) << "round again";
    w->key(vk::Up);
    EXPECT_EQ(w->main->titleFocus(), 3);
    w->key(vk::Return);
    EXPECT_TRUE(options().shown());
    w->key(vk::Escape);
    w->key(vk::Up);
    w->key(vk::Up);
    w->key(vk::Space);
    EXPECT_TRUE(scene::highScoresShown(w->s()));
    w->key(vk::Return);  // OK
    EXPECT_FALSE(scene::highScoresShown(w->s()));
    // The focus is still on High scores, so a repeat taken as a fresh press would open them again.
    for (int i = 0; i < 5; ++i) {
        w->frontEnd.heldKey(vk::Return);  // Enter held from the OK button
        w->advance(0);
    }
    EXPECT_TRUE(scene::onTitleMenu(w->s())) << "a held Enter chooses nothing";
    w->random.setFallback(0);
    pad(PadButton::DpadUp);
    pad(PadButton::A);
    EXPECT_FALSE(scene::onTitleMenu(w->s())) << "New game";
    w->key(vk::Escape);
    EXPECT_TRUE(scene::onTitleMenu(w->s()));
    pad(PadButton::DpadUp);
    pad(PadButton::DpadUp);
    pad(PadButton::A);
    EXPECT_TRUE(w->form().closed()) << "Exit";
}

// Each rectangle is the menu's corner at 320, 156 plus the entry's place in it. Exit covers y 490
// to 570 and Options 580 to 656, so 10 px lie between them and no click can hit both.
TEST_F(Options, TheFourthEntryHasItsOwnHotSpotAndTheOthersKeepTheirs) {
    const ui::Rect quit = w->s().ImageQuit->windowRect();
    const ui::Rect opts = w->main->optionsHotSpot().windowRect();
    EXPECT_EQ(quit, (ui::Rect{320 + 440, 156 + 334, 300, 80}));
    EXPECT_EQ(opts, (ui::Rect{320 + 465, 156 + 424, 350, 76}));
    EXPECT_EQ(w->s().ImageStart->windowRect(), (ui::Rect{320 + 415, 156 + 134, 450, 80}));
    EXPECT_EQ(w->s().ImageHigh->windowRect(), (ui::Rect{320 + 415, 156 + 224, 450, 80}));
}

TEST_F(Options, TheHelpPageShowsTheKeysAsBoundAndClosesByKeyMouseAndPad) {
    {
        // The stream is closed at the end of this block, so the text is on the disk before the
        // next window reads it.
        std::ofstream out(file);
        out << "key_left=A\npad_drop=x\n";
    }
    // The fixture's first window read its settings before the file was written, so a new one is
    // needed.
    w = std::make_unique<GameWindow>(1920, 1080, true, apptest::actualPictureFrom(file));
    app::HelpScreen& help = w->main->help();
    // Matches a whole line, not part of one. The result of lines() is held in a variable so that
    // begin and end belong to the same list.
    const auto has = [&](const std::string& words) {
        const auto lines = help.lines();
        return std::find(lines.begin(), lines.end(), words) != lines.end();
    };
    w->key(vk::H);
    ASSERT_TRUE(help.shown());
    // The key comes from the file and the pad button is the default; for the fast drop below it is
    // the other way round.
    EXPECT_TRUE(has("Shift left: A / D-pad left"));
    EXPECT_TRUE(has("Fast drop: Down / X"));
    EXPECT_TRUE(has("Stone: the cloud bonus cannot eat it."));
    EXPECT_TRUE(has("Ball: the cloud bonus eats it for 500 points."));
    EXPECT_TRUE(has("A piece that locks: the level + 3 points."));
    int pictures = 0;
    // Only images that have a picture set count, each adding 1. The dynamic_cast stands first so
    // that the static_cast is reached for images alone.
    for (const auto& c : help.panel().children().front()->children())
        pictures += dynamic_cast<const ui::Image*>(c.get()) && static_cast<const ui::Image*>(c.get())->picture();
    EXPECT_EQ(pictures, 6) << "the cloud bonus, the plain block and the four special ones";
    w->key(vk::Left);
    EXPECT_TRUE(help.shown()) << "the game's keys do nothing here";
    w->key(vk::Escape);
    EXPECT_FALSE(help.shown());
    EXPECT_TRUE(scene::onTitleMenu(w->s()));
    EXPECT_FALSE(w->form().closed());
    // From the options, and back to them; closed by a click.
    w->key(vk::F3);
    focusByKeys("help");
    w->key(vk::Return);
    ASSERT_TRUE(help.shown());
    const ui::Rect close = help.closeEntry().windowRect();
    w->click(close.x + close.w / 2, close.y + close.h / 2);
    EXPECT_FALSE(help.shown());
    EXPECT_TRUE(options().shown()) << "back to the options";
    // By pad: A on the help row, then B.
    pad(PadButton::A);
    ASSERT_TRUE(help.shown());
    // B closes just the help page here, although it also closes the options when they are on top.
    pad(PadButton::B);
    EXPECT_FALSE(help.shown());
    EXPECT_TRUE(options().shown());
}

// The help page names the four play aids, above its Close entry.
TEST_F(Options, TheHelpPageNamesThePlayAids) {
    app::HelpScreen& help = w->main->help();
    w->key(vk::H);
    ASSERT_TRUE(help.shown());
    int named = 0, lowest = 0;
    // y grows downwards, so the largest bottom edge is that of the lowest label. Other controls
    // are skipped, and named grows by 1 for each of the four headings a label holds.
    for (const auto& c : help.panel().children().front()->children()) {
        const auto* l = dynamic_cast<const ui::Label*>(c.get());
        if (!l) continue;
        lowest = std::max(lowest, l->windowRect().bottom());
        for (const char* aid : {"Next piece:", "Ghost piece:", "Starting level:", "Game-over pause:"})
            named += l->caption().find(aid) != std::string::npos;
    }
    EXPECT_EQ(named, 4);
    EXPECT_LE(lowest, help.closeEntry().windowRect().y) << "every line above the Close entry";
}

// A number between two values goes to the lower one: -7 shows as -9, although -6 is nearer, and
// -29 as -30. A number below the range is not clamped to the lowest value: -45 falls back to 0. An
// unknown word gives the default, so bright shows as full.
TEST(OptionValues, AValueOutsideTheRowsValuesShowsAsTheGameReadsIt) {
    const struct {
        const char* text;
        const char* key;
        const char* shown;
    } cases[] = {
        {"volume_db=-7\n", "volume_db", "-9"},      {"volume_db=-45\n", "volume_db", "0"},
        {"volume_db=5\n", "volume_db", "0"},        {"music_db=off\n", "music_db", "off"},
        {"music_db=-29\n", "music_db", "-30"},      {"lightning=bright\n", "lightning", "full"},
        {"sound=0\n", "sound", "off"},              {"scares=edges\n", "scares", "edges"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        testsupport::TempFolder folder;
        // The unnamed stream is destroyed, and so written out, at the end of this statement,
        // before the file is loaded.
        std::ofstream(folder / "settings.ini") << c.text;
        const app::Settings settings = app::Settings::load(folder / "settings.ini");
        for (const app::OptionEntry& e : app::optionEntries())
            if (e.key == c.key) {
                // optionValue needs just the settings and the row's entry, so no window is opened.
                EXPECT_EQ(app::optionValue(settings, e), c.shown);
            }
    }
}

TEST(FirstStart, AWordOnTheFlashesAndScaresForSixSecondsOnceThenNeverAgain) {
    testsupport::TempFolder folder;
    // The subfolder does not exist yet, so the start has to create it along with the file.
    const auto file = folder / "nightdropper" / "settings.ini";
    {
        GameWindow w(1920, 1080, true, app::Settings::load(file));
        w.random.setFallback(0);
        ASSERT_TRUE(w.main->soundNotice().visible());
        EXPECT_EQ(w.main->soundNoticeText(), "Flashing lightning and sudden scares \x97 Options (F3) can tone them down");
        EXPECT_TRUE(std::filesystem::exists(file)) << "the settings file is there from now on";
        // The notice lasts 6000 ms exactly: still there at 5999, gone one later.
        w.advance(5999);
        EXPECT_TRUE(w.main->soundNotice().visible());
        w.advance(1);
        EXPECT_FALSE(w.main->soundNotice().visible());
        // The sound notice uses the same control, so this checks that it gets its own 1000 ms and
        // not the six seconds of the notice before.
        w.key(vk::M);
        w.advance(999);
        EXPECT_TRUE(w.main->soundNotice().visible());
        w.advance(1);
        EXPECT_FALSE(w.main->soundNotice().visible()) << "the sound notice keeps its second";
    }
    // What counts is that the file exists, not what it holds: the first round finds the one
    // written above, the second finds it cut to nothing.
    for (const char* what : {"the next start", "an empty file"}) {
        SCOPED_TRACE(what);
        if (std::string(what) == "an empty file") std::ofstream(file).close();
        GameWindow w(1920, 1080, true, app::Settings::load(file));
        EXPECT_FALSE(w.main->soundNotice().visible());
    }
    GameWindow memoryOnly;
    EXPECT_FALSE(memoryOnly.main->soundNotice().visible()) << "settings with no file say nothing";
}

}  // namespace
