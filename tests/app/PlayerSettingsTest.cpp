// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

// The player's settings on the real window: whole games played side by side
// on the same draws and the same keys, one window per setting, compared step
// by step; the sound groups' gains; keys and pad buttons of the player's own.

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "../support/TempFolder.h"
#include "../ui/Headless.h"
#include "GameWindow.h"
#include "ScratchDirectory.h"
#include "app/KeyBindings.h"
#include "app/KeyNames.h"
#include "scene/ScreenStates.h"
#include "score/Ambience.h"
#include "ui/Colors.h"

namespace {

using apptest::GameWindow;
namespace vk = ui::vk;

// The real window on the game's own generator, seeded the same for every
// window, with its settings from a file (missing when text is null).
struct SeededWindow : uitest::Headless {
    testsupport::TempFolder folder{"nd-settings"};
    app::SilentAudio audio;
    scene::RuntimeRandom random;
    // Declared last so that it is destroyed first, while the audio, the random source and the
    // folder it was built with still exist.
    std::unique_ptr<app::TMainForm> main;

    // Null writes no file, so the settings load from a path where nothing lies, which is the first
    // start. An empty string would still create a file, and that is a different case. The fonts
    // are registered before the form is built.
    explicit SeededWindow(const char* settingsText) : Headless(1920, 1080) {
        const auto file = folder / "settings.ini";
        if (settingsText) std::ofstream(file) << settingsText;
        app.setTitle("Nightdropper");
        app::registerFonts(app.text());
        main = std::make_unique<app::TMainForm>(app, audio, random, apptest::pictures(), app::Settings::load(file));
        app.start(main->form());
        random.seed(21);  // after FormCreate, which seeds from the clock
    }
    scene::Scene& s() { return main->scene(); }
    ui::Form& form() { return main->form(); }
    // Hands over the log and leaves it empty, so a call gives the cues since the call before it.
    // Windows that are compared must therefore be emptied at the same steps.
    std::vector<std::string> cues() { return std::exchange(audio.log, {}); }
};

// What two windows must agree on whatever their settings: the cues asked
// for, the draws, every timer, the board and the screen state.
struct Course {
    std::vector<std::string> cues;
    // A setting that took one draw more or less would shift the random choices after it, perhaps
    // without a visible trace until much later. The count shows the difference at the step where
    // it arises.
    long long draws;
    // Enabled and interval, in the form's own order and without names, so the windows must hold
    // their timers in the same order to compare equal.
    std::vector<std::pair<bool, int>> timers;
    std::vector<bool> cells;
    bool menu, paused, highScores;
    int interval;
    bool operator==(const Course&) const = default;
};

// Taking a course empties the window's cue log: a second call in the same step would hold no cues
// and compare unequal. Take it once per window and step, and keep the result if it is needed
// again.
Course course(SeededWindow& w) {
    Course c{w.cues(), w.random.draws(), {}, {}, scene::onTitleMenu(w.s()), scene::paused(w.s()),
             scene::highScoresShown(w.s()), w.s().TimerSpel->interval()};
    // (The notice's own timer runs 6 s for the first start's word.)
    for (const auto& t : w.form().timers())
        if (t->name() != "TimerNotice") c.timers.emplace_back(t->enabled(), t->interval());
    // The board's images count from 1, the vector from 0: Image[1] lands in cells[0] and
    // Image[616] in cells[615].
    for (int n = 1; n <= 616; ++n) c.cells.push_back(w.s().Image[static_cast<std::size_t>(n)]->visible());
    return c;
}

// A whole game by the same keys for every window: the player's key for
// each action, pressed now and then in an order fixed by the seed; then
// the name entered and the way back to the title menu.
template <class Check>
void playSideBySide(std::vector<SeededWindow*> windows, Check&& check) {
    // A generator apart from the windows' own, so that choosing keys uses up none of the draws
    // that course() compares.
    std::mt19937 keys(5);
    const app::Action moves[] = {app::Action::Left, app::Action::Right, app::Action::Turn, app::Action::Drop};
    // Takes every window through the step before check runs, so the windows are compared at the
    // same moment of their game. A fatal assertion inside check leaves only check itself; the play
    // then goes on with the next step.
    const auto all = [&](auto&& step) {
        for (SeededWindow* w : windows) step(*w);
        check();
    };
    // The title menu for as long as the first start's word shows.
    all([](SeededWindow& w) { w.advance(6000); });
    all([](SeededWindow& w) { w.key(vk::F1); });
    // At most 6000 steps of 60 ms, six minutes of game time. Only the first window is asked
    // whether the game is over; that the others end with it is for check to establish.
    for (int i = 0; i < 6000 && !scene::noGameRunning(windows[0]->s()); ++i) {
        // Mostly shifts and turns, now and then a fast drop.
        const unsigned roll = keys() % 24;
        all([&](SeededWindow& w) {
            // roll is 0 to 23 and drawn once for all windows. 0 to 3 press a key, 2 for instance
            // the turn, and the other twenty values just let 60 ms pass, so about one step in six
            // has a key. The key comes from the window's own bindings, so windows with different
            // keys still take the same action.
            if (roll < 4) w.key(w.main->bindings().key(moves[roll]));
            w.advance(60);
        });
    }
    // The loop also ends when its steps run out, and then the keys below would reach a running
    // game. The assertion leaves this function only, not the test that called it.
    ASSERT_TRUE(scene::noGameRunning(windows[0]->s())) << "the game ended";
    all([](SeededWindow& w) { w.advance(1000); });
    // Both presses belong to one step, so check sees the state after the second and not the one in
    // between.
    all([](SeededWindow& w) {
        w.key(vk::Return);
        w.key(vk::Return);
    });
    all([](SeededWindow& w) { w.advance(8000); });
}

// A sample of every third pixel in every third row, 640 by 360 values for a window of 1920 by
// 1080. It paints first, since the framebuffer holds what was last painted.
std::vector<ui::Rgb> pixels(SeededWindow& w) {
    w.app.paint();
    const ui::Canvas& c = w.app.framebuffer();
    std::vector<ui::Rgb> out;
    for (int y = 0; y < c.height(); y += 3)
        for (int x = 0; x < c.width(); x += 3) out.push_back(c.pixel(x, y));
    return out;
}

// Mean brightness from 0 for black to 1 for white. The three weights add up to 1 and apply to the
// channel values as stored, so a screen of even grey 51 gives 51 / 255 = 0.2.
double meanLuminance(SeededWindow& w) {
    w.app.paint();
    const ui::Canvas& c = w.app.framebuffer();
    double sum = 0;
    for (int y = 0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x) {
            const ui::Rgb p = c.pixel(x, y);
            sum += 0.2126 * ui::red(p) + 0.7152 * ui::green(p) + 0.0722 * ui::blue(p);
        }
    return sum / (255.0 * c.width() * c.height());
}

// Has to follow the built-in defaults: when one of these changes, the text must change with it, or
// the window reading it parts from the window without a file.
constexpr const char* kEveryDefault =
    "sound=on\nvolume_db=0\nmusic_db=0\ngame_db=0\nscares_db=0\nambience_db=0\nlightning=full\nscares=all\n"
    "key_left=Left\nkey_right=Right\nkey_turn=Up\nkey_drop=Down\nkey_pause=P\nkey_back=Escape\n"
    "pad_left=dpleft\npad_right=dpright\npad_turn=dpup,a\npad_drop=dpdown,b\npad_pause=start\npad_back=back\n";

TEST(PlayerSettings, WithoutASettingsFileOrWithEveryDefaultWrittenTheGameIsTheStoredOne) {
    scoretest::ScratchDirectory dir;
    SeededWindow missing(nullptr), defaults(kEveryDefault);
    // The first start's word, the one thing a missing file adds, is gone
    // after its 6 s on the title menu.
    EXPECT_TRUE(missing.main->soundNotice().visible());
    EXPECT_FALSE(defaults.main->soundNotice().visible());
    int steps = 0;
    playSideBySide({&missing, &defaults}, [&] {
        ++steps;
        ASSERT_EQ(course(missing), course(defaults)) << "step " << steps;
        ASSERT_EQ(pixels(missing), pixels(defaults)) << "step " << steps;
    });
    // Guards against a game that ends at once and leaves little to compare. Five of the steps lie
    // outside the game (two before, three after), so more than 100 means at least 96 steps of
    // play.
    EXPECT_GT(steps, 100);
    // The gains are not part of a Course, so equal courses say nothing about them.
    for (float g : missing.audio.cueGains) EXPECT_EQ(g, 1.0f);
}

TEST(PlayerSettings, LightningAndScaresChangeWhatTheyNameAndNothingElse) {
    scoretest::ScratchDirectory dir;
    // One key per window, the rest left at the defaults, so a difference from the full window can
    // be laid to that one setting.
    SeededWindow full("lightning=full\n"), dim("lightning=dim\n"), off("lightning=off\n"), edges("scares=edges\n"),
        sounds("scares=sounds\n");
    // These count steps in which the thing shows, not separate flashes or scares. They are there
    // for the checks after the game: without a single flash or ghost, the comparisons would hold
    // without having tested anything.
    int whiteFlashes = 0, faces = 0, screams = 0, ghosts = 0;
    double largestChange = 0;
    // Tells whether some ghost shows, not which one, so comparing two windows by it compares
    // presence alone.
    const auto ghostShown = [](SeededWindow& w) {
        for (ui::Image* g : {w.s().imghorror1, w.s().Imghorror2, w.s().imghorror3, w.s().imghorror4, w.s().imghorror5})
            if (g->visible()) return true;
        return false;
    };
    playSideBySide({&full, &dim, &off, &edges, &sounds}, [&] {
        // Taken once and kept, because course() empties the cue log and four windows are held
        // against it.
        const Course reference = course(full);
        for (SeededWindow* w : {&dim, &off, &edges, &sounds}) ASSERT_EQ(course(*w), reference);
        // The full window sets the expectation for this step; the other windows are judged by
        // whether it is white or shows the face now.
        const bool white = full.form().color() == ui::color::White;
        const bool face = !full.s().imggameback->visible();
        whiteFlashes += white;
        faces += face;
        // dim: the glow for the white window, the face as before.
        ASSERT_NE(dim.form().color(), ui::color::White);
        ASSERT_EQ(dim.form().color(), white ? score::DimGlow : full.form().color());
        ASSERT_EQ(dim.s().imggameback->visible(), full.s().imggameback->visible());
        if (white) {
            // The same scene is measured with the glow and then with black behind it, so the
            // difference is the glow's alone. The glow is put back afterwards, or the next step
            // could find the dim window black during a flash that still lasts.
            const double glowing = meanLuminance(dim);
            dim.form().setColor(ui::color::Black);
            largestChange = std::max(largestChange, std::fabs(glowing - meanLuminance(dim)));
            dim.form().setColor(score::DimGlow);
        }
        // off: neither, the thunder alone (the cues are the same).
        ASSERT_EQ(off.form().color(), ui::color::Black);
        ASSERT_TRUE(off.s().imggameback->visible());
        // edges: every ghost as with all, never the full-window scream.
        screams += full.s().Panelhstor->visible();
        ghosts += ghostShown(full);
        ASSERT_FALSE(edges.s().Panelhstor->visible());
        ASSERT_EQ(ghostShown(edges), ghostShown(full));
        // sounds: no scare picture; the score pop-up as with all.
        ASSERT_FALSE(sounds.s().Panelhstor->visible());
        ASSERT_FALSE(ghostShown(sounds));
        ASSERT_EQ(sounds.s().VisaPoint->visible(), full.s().VisaPoint->visible());
        ASSERT_EQ(sounds.s().VisaPoint->caption(), full.s().VisaPoint->caption());
        ASSERT_EQ(sounds.s().Imagesplat->visible(), full.s().Imagesplat->visible());
    });
    EXPECT_GT(whiteFlashes, 0);
    EXPECT_GT(faces, 0) << whiteFlashes;
    EXPECT_GT(screams, 0);
    EXPECT_GT(ghosts, 0);
    EXPECT_LE(largestChange, 0.10) << "the glow moves the screen's mean luminance by at most 10 %";
    // Zero would mean that the glow was never measured or changed nothing on the screen, and the
    // upper limit would then prove nothing.
    EXPECT_GT(largestChange, 0.0);
}

TEST(PlayerSettings, EachSoundGroupScalesItsOwnCuesAndNoOthers) {
    // The groups exactly as the player's manual lists them.
    const struct {
        const char* key;
        std::set<int> cues;
    } groups[] = {
        {"music_db", {9, 11}},
        {"game_db", {7, 8, 10, 12, 14, 15, 18, 30, 35, 36}},
        {"scares_db", {20, 22, 23, 24, 25, 26, 31}},
        {"ambience_db", {21, 27, 28, 29, 33, 34}},
    };
    // Decibels become a factor of 10^(dB/20): -6 gives 0.501 and -30 gives 0.0316. -4 ends at the
    // gain of -6 and not at its own 0.631, off is silence, and a word that is no level leaves the
    // gain at 1.
    const struct {
        const char* value;
        float gain;
    } levels[] = {{"-6", 0.50118723f}, {"off", 0.0f}, {"-30", 0.031622777f}, {"-4", 0.50118723f}, {"loud", 1.0f}};
    for (const auto& g : groups)
        for (const auto& l : levels) {
            SCOPED_TRACE(std::string(g.key) + "=" + l.value);
            testsupport::TempFolder folder;
            std::ofstream(folder / "settings.ini") << g.key << "=" << l.value << "\n";
            GameWindow w(1920, 1080, true, app::Settings::load(folder / "settings.ini"));
            for (int n = 0; n < scene::CueCount; ++n)
                EXPECT_FLOAT_EQ(w.audio.cueGains[static_cast<std::size_t>(n)], g.cues.count(n) ? l.gain : 1.0f)
                    << "cue " << n;
            EXPECT_EQ(w.audio.masterGain, 1.0f) << "the master is its own";
        }
}

TEST(PlayerSettings, AMutedGroupChangesNoCueAndNoTimer) {
    scoretest::ScratchDirectory dir;
    SeededWindow heard(nullptr), muted("music_db=off\ngame_db=off\nscares_db=off\nambience_db=off\n");
    // A muted cue is still asked for and logged, with a gain of 0, so the two logs must stay
    // equal.
    playSideBySide({&heard, &muted}, [&] { ASSERT_EQ(course(heard), course(muted)); });
    // Cues in no group stay at 1. As this line would also pass if nothing were muted, the next one
    // checks a cue of the music group by its number.
    for (float g : muted.audio.cueGains) EXPECT_TRUE(g == 0.0f || g == 1.0f);
    EXPECT_EQ(muted.audio.cueGains[11], 0.0f);
}

// A piece on the board: the cells its visible blocks hold.
std::vector<int> pieceCells(GameWindow& w) {
    // Hidden blocks are left out, so the length is the number of visible blocks. The cells come in
    // block order, not sorted.
    std::vector<int> cells;
    for (int k = 1; k <= 5; ++k)
        if (w.g().block(k).Image->visible()) cells.push_back(w.g().block(k).Cell);
    return cells;
}

std::vector<int> shifted(std::vector<int> cells, int by) {
    for (int& c : cells) c += by;
    return cells;
}

TEST(PlayerSettings, EveryActionByTheKeysAndButtonsThePlayerChose) {
    testsupport::TempFolder folder;
    // The right key is written in lower case and pressed as 'D' below, so letter case in a key's
    // name must not matter. Start and back trade places against the default pad layout.
    std::ofstream(folder / "settings.ini") << "key_left=A\nkey_right=d\nkey_turn=W\nkey_drop=S\nkey_pause=Space\n"
                                              "key_back=Q\npad_left=x\npad_right=y\npad_turn=b\npad_drop=a\n"
                                              "pad_pause=back\npad_back=start\n";
    struct Input {
        const char* what;
        bool pad;
    };
    for (const Input input : {Input{"keyboard", false}, Input{"pad", true}}) {
        SCOPED_TRACE(input.what);
        GameWindow w(1920, 1080, true, app::Settings::load(folder / "settings.ini"));
        // Presses one action on the device under test. The pad's press and release are handled by
        // advancing 0 ms, so the piece gets no time to fall between two presses and its cells can
        // be compared exactly.
        const auto press = [&](int key, ui::PadButton button) {
            if (!input.pad) return w.key(key);
            w.frontEnd.padButton(0, button, true);
            w.frontEnd.padButton(0, button, false);
            w.advance(0);
        };
        w.random.setFallback(0);
        w.startEmptyGame();
        w.advance(400);
        const std::vector<int> start = pieceCells(w);
        // The stored keys do nothing now.
        for (int k : {vk::Left, vk::Right, vk::Down, vk::P, vk::Escape}) w.key(k);
        ASSERT_EQ(pieceCells(w), start);
        ASSERT_FALSE(scene::paused(w.s()));
        ASSERT_FALSE(scene::fastDrop(w.s()));
        ASSERT_FALSE(scene::onTitleMenu(w.s()));
        press('A', ui::PadButton::X);
        EXPECT_EQ(pieceCells(w), shifted(start, -1));
        press('D', ui::PadButton::Y);
        EXPECT_EQ(pieceCells(w), start);
        press('S', ui::PadButton::A);
        EXPECT_TRUE(scene::fastDrop(w.s()));
        // Empties the log, so that the cues read after the turn are the turn's own.
        w.cues();
        press('W', ui::PadButton::B);  // the turn key cancels a fast drop
        EXPECT_FALSE(scene::fastDrop(w.s()));
        EXPECT_EQ(w.cues(), (std::vector<std::string>{"replay TurnRattle"}));
        press(vk::Space, ui::PadButton::Back);
        EXPECT_TRUE(scene::paused(w.s()));
        press(vk::Space, ui::PadButton::Back);
        EXPECT_FALSE(scene::paused(w.s()));
        press('Q', ui::PadButton::Start);
        EXPECT_TRUE(scene::onTitleMenu(w.s()));
        // The title menu's keys stay where they were.
        w.key(vk::F2);
        EXPECT_TRUE(scene::highScoresShown(w.s()));
    }
}

TEST(PlayerSettings, BindingAKeyTakenByAnotherActionSwapsThemAndRestoreGivesTheStoredOnes) {
    app::KeyBindings b;
    EXPECT_TRUE(b.bindKey(app::Action::Left, vk::Right));
    EXPECT_EQ(b.key(app::Action::Left), vk::Right);
    EXPECT_EQ(b.key(app::Action::Right), vk::Left) << "a swap";
    EXPECT_TRUE(b.bindKey(app::Action::Turn, 'W'));
    EXPECT_EQ(b.actionOfKey(vk::Up), std::nullopt) << "the old key is free";
    // Keys with a fixed use elsewhere are refused, and a refused call leaves the binding as it
    // was: the drop is still on Down afterwards.
    for (int kept : {vk::F1, vk::F2, vk::F3, vk::F11, vk::M, vk::OemMinus, vk::Add})
        EXPECT_FALSE(b.bindKey(app::Action::Drop, kept)) << kept;
    EXPECT_EQ(b.key(app::Action::Drop), vk::Down);
    EXPECT_TRUE(b.bindPad(app::Action::Left, ui::PadButton::A));
    EXPECT_EQ(b.pad(app::Action::Left), std::vector<ui::PadButton>{ui::PadButton::A});
    // The received button stands first, not in the place of the A it replaces. The order counts,
    // both in this comparison and in the text written for pad_turn.
    EXPECT_EQ(b.pad(app::Action::Turn), (std::vector<ui::PadButton>{ui::PadButton::DpadLeft, ui::PadButton::DpadUp}))
        << "the turn keeps its d-pad and gets the left's button for its A";
    app::Settings kept;
    b.writeTo(kept);
    EXPECT_EQ(kept.get("key_left"), "Right");
    EXPECT_EQ(kept.get("key_turn"), "W");
    EXPECT_EQ(kept.get("pad_turn"), "dpleft,dpup");
    EXPECT_EQ(app::KeyBindings::fromSettings(kept), b) << "read back as written";
    b.restoreDefaults();
    EXPECT_EQ(b, app::KeyBindings{});
    EXPECT_EQ(b.key(app::Action::Left), vk::Left);
}

TEST(PlayerSettings, NamesThatDoNotReadGiveTheDefaults) {
    // The first four names are refused and give the default. The last three are accepted, among
    // them a keypad key and a name in lower case.
    const struct {
        const char* text;
        app::Action action;
        int key;
    } cases[] = {
        {"key_left=Banana\n", app::Action::Left, vk::Left},
        {"key_left=\n", app::Action::Left, vk::Left},
        {"key_left=F1\n", app::Action::Left, vk::Left},      // the title menu's
        {"key_drop=M\n", app::Action::Drop, vk::Down},       // the sound key's
        {"key_turn=keypad 8\n", app::Action::Turn, vk::Numpad0 + 8},
        {"key_pause=space\n", app::Action::Pause, vk::Space},
        {"key_back=Return\n", app::Action::Back, vk::Return},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        testsupport::TempFolder folder;
        std::ofstream(folder / "settings.ini") << c.text;
        const auto b = app::KeyBindings::fromSettings(app::Settings::load(folder / "settings.ini"));
        EXPECT_EQ(b.key(c.action), c.key);
    }
    testsupport::TempFolder folder;
    // One unreadable name voids the whole list: "dpup,zz" gives the default pair, not DpadUp
    // alone. An empty list gives the default too. Start goes to the left, and unlike bindPad the
    // reading gives the pause nothing in exchange.
    std::ofstream(folder / "settings.ini") << "pad_turn=dpup,zz\npad_drop=\npad_left=Start\n";
    const auto b = app::KeyBindings::fromSettings(app::Settings::load(folder / "settings.ini"));
    EXPECT_EQ(b.pad(app::Action::Turn), (std::vector<ui::PadButton>{ui::PadButton::DpadUp, ui::PadButton::A}));
    EXPECT_EQ(b.pad(app::Action::Drop), (std::vector<ui::PadButton>{ui::PadButton::DpadDown, ui::PadButton::B}));
    EXPECT_EQ(b.pad(app::Action::Left), std::vector<ui::PadButton>{ui::PadButton::Start});
    EXPECT_TRUE(b.pad(app::Action::Pause).empty()) << "its button went to the left";
    // Each key that has a name must be found again by it, so two keys may not share one. Keys
    // without a name are skipped.
    for (int key = 1; key < 256; ++key) {
        const std::string name = app::keyName(key);
        if (!name.empty()) {
            EXPECT_EQ(app::keyFromName(name), key) << name;
        }
    }
}

// Game over with a place in the table: the name field has the focus.
void reachNameEntry(GameWindow& w) {
    w.random.setFallback(0);
    w.startEmptyGame();
    w.advance(500);
    // The game's timer is stopped so that play cannot go on while the score is set by hand and the
    // game is ended.
    w.s().TimerSpel->setEnabled(false);
    w.s().Point->setCaption("450");
    w.main->EndGame();
    ASSERT_TRUE(scene::nameEntryPending(w.s()));
}

TEST(PlayerSettings, TheGamesKeysLeaveTheOfferedNameAloneForItsFirst600Ms) {
    scoretest::ScratchDirectory dir;
    testsupport::TempFolder folder;
    std::ofstream(folder / "settings.ini") << "key_left=A\n";
    // The empty name stands for settings without a file, where the left key is the arrow; with the
    // file it is A, a key that also types a letter.
    for (const char* file : {"", "settings.ini"}) {
        SCOPED_TRACE(file);
        GameWindow w(1920, 1080, true, *file ? app::Settings::load(folder / file) : app::Settings{});
        reachNameEntry(w);
        const int left = w.main->bindings().key(app::Action::Left);
        w.advance(100);
        for (int k : {left, vk::Right, vk::Right, vk::Up, vk::Down, vk::P}) w.key(k);
        if (left == 'A') {
            // Holding back the key press is not enough for a letter: its text arrives as an event
            // of its own and would replace the selected name with "a".
            ui::Event typed;  // the text the A key types comes with it
            typed.type = ui::Event::Type::TextInput;
            typed.text = "a";
            typed.key = 'A';
            w.frontEnd.queueNow(typed);
            w.advance(0);
        }
        EXPECT_EQ(w.s().Hightext->text(), "YourName");
        EXPECT_EQ(w.s().Hightext->selLength(), 8) << "still selected whole";
        // 100 + 499 = 599 ms since the game ended, the last moment at which the game's keys are
        // held back; the 1 ms further down reaches 600.
        w.advance(499);
        w.key(vk::Right);
        EXPECT_EQ(w.s().Hightext->selLength(), 8) << "599 ms";
        w.advance(1);
        w.type("N");
        EXPECT_EQ(w.s().Hightext->text(), "N") << "typing replaces the offered name at once";
        w.key(vk::Left);
        w.type("o");
        EXPECT_EQ(w.s().Hightext->text(), "oN") << "from 600 ms the game's keys edit as in any field";
    }
}

TEST(PlayerSettings, CtrlAAndShiftWithHomeEndAndTheArrowsSelect) {
    scoretest::ScratchDirectory dir;
    GameWindow w;
    reachNameEntry(w);
    // Past the time in which the game's keys are kept from the field, since the arrows used here
    // are among them.
    w.advance(600);
    ui::Edit& field = *w.s().Hightext;
    const auto with = [&](int key, ui::KeyMods mods) {
        w.frontEnd.keyWith(key, mods);
        w.advance(0);
    };
    const ui::KeyMods shift{true, false};
    // End drops the selection and sets the caret and the anchor at 8. Two steps left with Shift
    // move the caret to 6 while the anchor stays, so the selection starts at 6 and is 2 long.
    w.key(vk::End);
    with(vk::Left, shift);
    with(vk::Left, shift);
    EXPECT_EQ(field.selStart(), 6);
    EXPECT_EQ(field.selLength(), 2);
    with(vk::Home, shift);
    EXPECT_EQ(field.selStart(), 0);
    EXPECT_EQ(field.selLength(), 8);
    with(vk::Right, shift);
    EXPECT_EQ(field.selStart(), 1);
    EXPECT_EQ(field.selLength(), 7) << "the anchor stays at the end";
    // Without Shift the selection collapses and the anchor moves to 0, so the next two keys select
    // from the other side.
    w.key(vk::Home);
    with(vk::Right, shift);
    with(vk::End, shift);
    EXPECT_EQ(field.selStart(), 0);
    EXPECT_EQ(field.selLength(), 8);
    w.key(vk::End);
    with('A', {false, true});
    EXPECT_EQ(field.selLength(), 8);
    w.type("Nosferatu");
    EXPECT_EQ(field.text(), "Nosferatu");
}

TEST(PlayerSettings, ASizeThePlayerChoosesDuringAGameKeepsItsSound) {
    const struct {
        const char* what;
        bool game;
        int step;  // 0 F11, 1 Alt+Enter twice, 2 a drag of the window
        bool titleMusic;
    } cases[] = {
        {"F11 during a game", true, 0, false},       {"Alt+Enter during a game", true, 1, false},
        {"a drag during a game", true, 2, false},    {"F11 on the title menu", false, 0, true},
        {"a drag on the title menu", false, 2, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        testsupport::TempFolder folder;
        // A drag needs a window that is not full screen. The other cases get an empty file, which
        // still counts as a settings file being there.
        std::ofstream(folder / "settings.ini") << (c.step == 2 ? "window=windowed\n" : "");
        GameWindow w(3840, 2160, true, app::Settings::load(folder / "settings.ini"));
        w.random.setFallback(0);
        if (c.game) w.startEmptyGame();
        const int before = w.form().width();
        // Drops the cues of the start, the title music among them, so that what is read later
        // comes from the change of size.
        w.cues();
        if (c.step == 0) w.key(vk::F11);
        if (c.step == 1) {
            w.altKey(vk::Return);
            w.altKey(vk::Return);
        }
        if (c.step == 2) {
            w.frontEnd.resize(3000, 1700);
            w.advance(0);
        }
        // Two presses of Alt+Enter can end at the width they began with, so that case compares
        // with -1, which no width equals, and rests on the cues below.
        EXPECT_NE(w.form().width(), c.step == 1 ? -1 : before) << "the layout pass ran";
        const auto cues = w.cues();
        // On the title menu a new size starts the title music again; during a game it must not, or
        // the music would play over the game's own sound.
        EXPECT_EQ(std::count(cues.begin(), cues.end(), "play TitleMusic") > 0, c.titleMusic);
    }
}

}  // namespace
