// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#pragma once
// Score and level live in the captions of Point and LevelText: each change
// reads the caption as an integer, computes and writes the decimal text back.
// StartScorePopup starts the floating score that TimerScore animates.

#include <cstdint>
#include <string>

#include "scene/Scene.h"

namespace game {

// The caption as an integer; a caption that is no integer is a failure.
// 64-bit, as the game counts: points and levels are added in 64 bits and
// a long game may pass the 32-bit range. The high-score table's reader
// (score/Caption.h) is 32-bit on purpose, as the table is.
std::int64_t captionNumber(const ui::Label& label);

std::int64_t score(const scene::Scene& s);
std::int64_t level(const scene::Scene& s);
void addScore(scene::Scene& s, std::int64_t points);
void raiseLevel(scene::Scene& s);

// VisaPoint shows `text` at 20 points at (left, top) of the board, the splat
// goes 20 pixels below it, and TimerScore starts the animation. A later start
// overwrites an earlier one.
void StartScorePopup(scene::Scene& s, const std::string& text, int left, int top);

}  // namespace game
