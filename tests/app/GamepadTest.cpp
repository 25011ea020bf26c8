// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

// The gamepad in the real main window: in every place of the game each
// button does exactly what the key it stands for does there, and a pad
// unplugged during a game pauses it as P would.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "GameWindow.h"
#include "ScratchDirectory.h"
#include "scene/Timings.h"

namespace {

using apptest::GameWindow;
using ui::PadButton;
namespace vk = ui::vk;

// Everything a key or a button could change that the player would notice.
std::string snapshot(GameWindow& w) {
    scene::Scene& s = w.s();
    std::ostringstream o;
    o << "intro " << s.PanelIntro->visible() << " high " << s.HighPanel->visible() << " ok " << s.PanelOK->visible()
      << " pause " << s.Labelpause->visible() << " timer " << s.TimerSpel->enabled() << "/" << s.TimerSpel->interval()
      << " music " << s.TimerCool->enabled() << s.TimerStartMusic->enabled() << " closed " << w.form().closed()
      << " focus " << (w.form().focused() ? w.form().focused()->name() : "window") << " name '" << s.Hightext->text()
      << "' " << s.Hightext->selStart() << "+" << s.Hightext->selLength() << " points " << s.Point->caption()
      << " list " << s.HighList->items().front() << " blocks";
    for (int k = 1; k <= 5; ++k) {
        const game::PieceBlock& b = w.g().block(k);
        o << " " << b.Cell << (b.Image->visible() ? "v" : "h") << b.Image->top();
    }
    o << " cues";
    for (const std::string& c : w.cues()) o << " [" << c << "]";
    return o.str();
}

struct Place {
    const char* name;
    std::function<void(GameWindow&)> reach;
};

void play(GameWindow& w) {
    w.startEmptyGame();
    w.random.setFallback(5);  // plain pieces, no more cloud bonus
    w.advance(3000);
}
void over(GameWindow& w, int level, int points) {
    play(w);
    w.s().TimerSpel->setEnabled(false);
    w.s().LevelText->setCaption(std::to_string(level));
    w.s().Point->setCaption(std::to_string(points));
    w.main->EndGame();
}

const Place kPlaces[] = {
    {"title menu", [](GameWindow& w) { w.random.setFallback(0); }},
    {"in play", play},
    {"paused", [](GameWindow& w) { play(w); w.key(vk::P); }},
    {"fast drop", [](GameWindow& w) { play(w); w.key(vk::Down); }},
    {"name entry", [](GameWindow& w) { over(w, 3, 450); }},
    {"name entry, name typed", [](GameWindow& w) { over(w, 3, 450); w.type("Ghoul"); w.key(vk::Left); }},
    {"game over without a place", [](GameWindow& w) { over(w, 1, 0); }},
    {"high scores from the menu", [](GameWindow& w) { w.random.setFallback(0); w.key(vk::F2); }},
    {"menu over a game left", [](GameWindow& w) { play(w); w.key(vk::Escape); }},
};

// What each button stands for: the d-pad and B as the arrows, Back as Esc,
// Y as F2, Start as F1 on the title menu and P elsewhere, A as Enter where
// a control has the focus (the name field, OK) and as Up elsewhere.
int keyFor(PadButton b, GameWindow& w) {
    const bool focused = w.form().focused() != nullptr;
    switch (b) {
    case PadButton::DpadLeft: return vk::Left;
    case PadButton::DpadRight: return vk::Right;
    case PadButton::DpadUp: return vk::Up;
    case PadButton::DpadDown:
    case PadButton::B: return vk::Down;
    case PadButton::A: return focused ? vk::Return : vk::Up;
    case PadButton::Start: return w.s().PanelIntro->visible() ? vk::F1 : vk::P;
    case PadButton::Back: return vk::Escape;
    case PadButton::Y: return vk::F2;
    default: return 0;
    }
}

TEST(Gamepad, EveryButtonDoesWhatItsKeyDoesInEveryPlace) {
    const PadButton buttons[] = {PadButton::DpadLeft, PadButton::DpadRight, PadButton::DpadUp, PadButton::DpadDown,
                                 PadButton::A,        PadButton::B,         PadButton::X,      PadButton::Y,
                                 PadButton::Start,    PadButton::Back};
    for (const Place& place : kPlaces)
        for (PadButton b : buttons) {
            std::string byKey, byPad;
            int key = 0;
            {
                scoretest::ScratchDirectory dir;
                GameWindow w;
                place.reach(w);
                snapshot(w);
                key = keyFor(b, w);
                if (key) w.key(key);
                w.advance(100);
                byKey = snapshot(w);
            }
            {
                scoretest::ScratchDirectory dir;
                GameWindow w;
                place.reach(w);
                snapshot(w);
                w.frontEnd.padButton(1, b, true);
                w.frontEnd.padButton(1, b, false, 50);
                w.advance(100);
                byPad = snapshot(w);
            }
            EXPECT_EQ(byPad, byKey) << place.name << ", button " << static_cast<int>(b) << " as key " << key;
        }
}

TEST(Gamepad, TheButtonsChangeWhatTheyShouldWhereTheyCount) {
    // The equivalence above holds trivially for buttons that do nothing; the
    // main ones are seen to act.
    scoretest::ScratchDirectory dir;
    GameWindow w;
    w.random.setFallback(0);
    w.frontEnd.padButton(1, PadButton::Y, true);
    w.advance(0);
    EXPECT_TRUE(w.s().HighPanel->visible()) << "Y shows the high scores";
    w.frontEnd.padButton(1, PadButton::A, true);
    w.advance(0);
    EXPECT_FALSE(w.s().HighPanel->visible()) << "A on OK closes them";
    for (int i = 0; i < 88; ++i) w.random.push(8);
    w.frontEnd.padButton(1, PadButton::Start, true);
    w.advance(0);
    EXPECT_FALSE(w.s().PanelIntro->visible()) << "Start starts a game";
    w.random.setFallback(5);
    w.advance(3000);
    const int cell = w.g().block(1).Cell;
    w.frontEnd.padStick(1, -30000);
    w.advance(0);
    EXPECT_EQ(w.g().block(1).Cell, cell - 1) << "the stick shifts the piece";
    w.frontEnd.padStick(1, 0);
    w.frontEnd.padButton(1, PadButton::B, true);
    w.advance(0);
    EXPECT_EQ(w.s().TimerSpel->interval(), scene::timing::FastDropMs) << "B drops fast";
    w.frontEnd.padButton(1, PadButton::Start, true);
    w.advance(0);
    EXPECT_TRUE(w.s().Labelpause->visible()) << "Start pauses";
    w.frontEnd.padButton(1, PadButton::Back, true);
    w.advance(0);
    EXPECT_TRUE(w.s().PanelIntro->visible()) << "Back leaves for the menu";
}

TEST(Gamepad, PadsComeAndGoDuringPlayAndAnUnpluggedPadPausesTheGame) {
    scoretest::ScratchDirectory dir;
    GameWindow w;
    play(w);
    const int cell = w.g().block(1).Cell;
    w.frontEnd.padButton(7, PadButton::DpadRight, true);  // plugged in during play, held
    w.advance(0);
    EXPECT_EQ(w.g().block(1).Cell, cell + 1);
    w.cues();

    // Unplugged while holding: the same as P, and the repeats end with it.
    std::string asP;
    {
        scoretest::ScratchDirectory other;
        GameWindow k;
        play(k);
        k.key(vk::Right);
        k.cues();
        k.key(vk::P);
        asP = snapshot(k);
    }
    w.frontEnd.padRemoved(7);
    w.advance(0);
    EXPECT_EQ(snapshot(w), asP);
    EXPECT_TRUE(w.s().Labelpause->visible());
    EXPECT_FALSE(w.s().TimerSpel->enabled());
    w.advance(2000);
    EXPECT_EQ(w.g().block(1).Cell, cell + 1) << "no repeats from the pad that went";

    // Another pad gone while paused: the game stays paused.
    w.frontEnd.padRemoved(8);
    w.advance(0);
    EXPECT_TRUE(w.s().Labelpause->visible());
    // A new pad resumes it with Start; the keyboard plays on beside it.
    w.frontEnd.padButton(9, PadButton::Start, true);
    w.advance(0);
    EXPECT_FALSE(w.s().Labelpause->visible());
    EXPECT_TRUE(w.s().TimerSpel->enabled());
    w.key(vk::Left);
    EXPECT_EQ(w.g().block(1).Cell, cell);
    w.frontEnd.padRemoved(9);
    w.advance(0);
    EXPECT_TRUE(w.s().Labelpause->visible()) << "every pad unplugged in a running game pauses it";
    w.key(vk::P);
    EXPECT_FALSE(w.s().Labelpause->visible());

    // Nothing is paused where no game runs: on the menu, at game over.
    w.key(vk::Escape);
    w.cues();
    const std::string menu = snapshot(w);
    w.frontEnd.padRemoved(9);
    w.advance(0);
    EXPECT_EQ(snapshot(w), menu);
    scoretest::ScratchDirectory again;
    GameWindow o;
    over(o, 3, 450);
    o.cues();
    const std::string entry = snapshot(o);
    o.frontEnd.padRemoved(1);
    o.advance(0);
    EXPECT_EQ(snapshot(o), entry);
}

}  // namespace
