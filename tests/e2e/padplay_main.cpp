// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

// The gamepad play-through's build of the game: the real program with the
// play-through's generator, and virtual gamepads worked by commands on its
// standard input (VirtualPads.h). The game itself reads no input stream.

#include <iostream>

#include "PlaythroughRandom.h"
#include "VirtualPads.h"
#include "app/RunGame.h"

int main(int, char**) {
    e2e::PlaythroughRandom random;
    e2e::driveVirtualPads(std::cin);
    return app::runGame(random);
}
