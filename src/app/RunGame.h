// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#pragma once
// The whole program: the application object, the main window on the real
// screen and sound device, and the event loop until the window closes.

#include <string>

#include "scene/Random.h"
#include "sound/LoadGameSounds.h"

namespace app {

// Reads the sound library from libraryFile; returns the process exit status.
int runGame(scene::Random& random, const std::string& libraryFile = sound::kGameLibraryFile);

}  // namespace app
