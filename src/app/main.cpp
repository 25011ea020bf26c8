// Nightdropper: the program entry. It takes no arguments and reads no
// command line, environment or registry.

#include "app/RunGame.h"

int main(int, char**) {
    scene::RuntimeRandom random;
    return app::runGame(random);
}
