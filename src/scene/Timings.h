// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#pragma once
// Every timing of the game in one place, each in milliseconds (ms). The
// fall, the fast drop, the cloud-bonus cap and the idle interval are the
// intervals of the game timer (TimerSpel); the rest are the periods the
// scene's other timers are made with.

namespace scene::timing {

// The fall: a new game drops its piece a row every StartFallMs; each cleared
// row takes FallStepMs off while the interval is above FastestFallMs, so
// 350, 340, … 50, 40.
inline constexpr int StartFallMs = 350;
inline constexpr int FallStepMs = 10;
inline constexpr int FastestFallMs = 40;

// The down arrow: a row every FastDropMs until the piece locks. 51, not 50:
// 50 is one of the fall intervals, and the game tells a fast drop by its
// interval.
inline constexpr int FastDropMs = 51;

// While a cloud-bonus piece falls, the game timer is no slower than this.
inline constexpr int CloudBonusMs = 150;

// The game timer's interval while no game runs (start-up, the menu after
// Quit, a game over): the game tells that no game runs by it.
inline constexpr int IdleMs = 1000;

// The periods of the other timers.
inline constexpr int ScorePopupMs = 100;         // TimerScore: a step of the score pop-up and its scare
inline constexpr int RankMarkMs = 200;           // TimerHigh: the white mark moves down one rank
inline constexpr int TitleMusicKeptMs = 100;     // TimerCool: the title music restarts if it has ended
inline constexpr int TitleMusicReturnMs = 5000;  // TimerStartMusic: after a game over, the title music returns
inline constexpr int AmbienceMs = 500;           // Timersnd: one ambience tick
inline constexpr int GameOverBeatMs = 1500;      // TimerBeat: the final board, before the high-score table

// A d-pad or stick direction held on a gamepad repeats as a held key does:
// PadRepeatDelay and PadRepeatInterval in ui/PadInput.h, where the event
// loop reads them.

}  // namespace scene::timing
