// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

// Nightdropper: the program entry. The options (--version, --help) are answered
// before anything else; without arguments the game settles where its files
// are and starts.

#include <iostream>
#include <span>

#include "app/CommandLine.h"
#include "app/GameFolders.h"
#include "app/RunGame.h"

int main(int argc, char** argv) {
    const std::span<const char* const> arguments(argv + (argc > 0 ? 1 : 0), argc > 0 ? argc - 1 : 0);
    if (const auto status = app::answerCommandLine(arguments, app::thisProgramsDataFolder(), std::cout, std::cerr)) return *status;
    const std::string library = app::settleGameFolders();
    scene::RuntimeRandom random;
    return app::runGame(random, library);
}
