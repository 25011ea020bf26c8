// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#pragma once
// The game keys: the arrows shift, turn and speed up the piece, P pauses and
// resumes. The menu keys are handled before these.

#include "game/GameContext.h"

namespace game {

// The first matching row of the key table is carried out; other keys do nothing.
void gameKey(GameContext& c, int key);

// direction -1 (left) or +1 (right). Refused, silently, when a visible block
// is at the wall or beside an occupied cell; hidden blocks never stop it.
void ShiftPiece(GameContext& c, int direction);

void pauseOrResume(GameContext& c);

}  // namespace game
