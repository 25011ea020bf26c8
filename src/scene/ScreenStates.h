// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#pragma once
// The game's screen states by name. The state lives in the components: the
// game marks it by what it shows and by the game timer's interval, and these
// queries read it the one way the game marks it.

#include "scene/Scene.h"
#include "scene/Timings.h"

namespace scene {

// The title menu is up (New game, High scores, Exit).
inline bool onTitleMenu(const Scene& s) { return s.PanelIntro->visible(); }

// The game is paused (P): the pause notice shows.
inline bool paused(const Scene& s) { return s.Labelpause->visible(); }

// The piece drops fast (down arrow), until it locks or the up arrow cancels.
inline bool fastDrop(const Scene& s) { return s.TimerSpel->interval() == timing::FastDropMs; }

// No game runs: the game timer idles (start-up, after Quit, after a game over).
inline bool noGameRunning(const Scene& s) { return s.TimerSpel->interval() == timing::IdleMs; }

// The high-score table shows.
inline bool highScoresShown(const Scene& s) { return s.HighPanel->visible(); }

// A game is in play: it runs, paused or not, with no title menu or
// high-score table on top of it.
inline bool inPlay(const Scene& s) { return !noGameRunning(s) && !onTitleMenu(s) && !highScoresShown(s); }

// A name for the high-score table is being entered: OK is hidden, and
// Start waits for the name.
inline bool nameEntryPending(const Scene& s) { return !s.PanelOK->visible(); }

// The title music is kept going (TimerCool): from start-up until a game
// starts, and again from five seconds after a game ends or is left.
inline bool titleMusicKept(const Scene& s) { return s.TimerCool->enabled(); }

}  // namespace scene
