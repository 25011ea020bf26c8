// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

// A test build of the game for screenshots of its sights. Unlike the game
// it reads one variable, ND_SIGHT, to choose the sight.

#include <cstdlib>

#include "ShowcaseRandom.h"
#include "app/RunGame.h"

int main(int, char**) {
    const char* sight = std::getenv("ND_SIGHT");
    showcase::ShowcaseRandom random(sight ? sight : "blocks");
    return app::runGame(random);
}
