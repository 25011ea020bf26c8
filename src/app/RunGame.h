#pragma once
// The whole program: the application object, the main window on the real
// screen and sound device, and the event loop until the window closes.

#include "scene/Random.h"

namespace app {

// Returns the process exit status.
int runGame(scene::Random& random);

}  // namespace app
