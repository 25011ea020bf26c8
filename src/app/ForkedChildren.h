// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#pragma once
// SDL shows its error box from a child process of its own (a fork on X11,
// a helper program on Wayland). Should the game be killed while the box is
// up, that child must not stay behind on the player's screen.

namespace app {

// From now on every child this process forks is killed when this process
// ends, however it ends: the child asks the system for that first thing
// after the fork, and ends at once when its parent has already gone in
// between.
void endForkedChildrenWithUs();

}  // namespace app
