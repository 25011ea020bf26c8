// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#pragma once
// How much of the lightning and the scares the player wants to see. The
// random draws are made the same way whatever is chosen, so a game's course
// never depends on it: only what is shown changes.

namespace score {

// full: the window flashes white or the face shows through the board.
// dim: no white window; the flash is a soft blue-grey glow behind the
// scene, and the face still shows. off: the thunder alone.
enum class Lightning { Full, Dim, Off };

// all: every scare picture. edges: the ghosts at the window's edges, but
// never the full-window scream (its sounds play alone). sounds: no scare
// picture at all; every scare's sounds play.
enum class Scares { All, Edges, Sounds };

}  // namespace score
