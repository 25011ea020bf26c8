// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

// The play-through's build of the game: the real program with a generator
// whose draws do not depend on the clock.

#include "PlaythroughRandom.h"
#include "app/RunGame.h"

int main(int, char**) {
    e2e::PlaythroughRandom random;
    return app::runGame(random);
}
