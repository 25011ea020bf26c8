// Nightdropper: the program entry. It takes no arguments and reads no
// command line, environment or registry.

#include <SDL.h>

#include <cstdio>
#include <exception>

#include "app/Fonts.h"
#include "app/MainForm.h"
#include "app/ScenePictures.h"
#include "app/GameSound.h"
#include "ui/SdlFrontEnd.h"

int main(int, char**) {
    try {
        ui::SdlFrontEnd frontEnd;
        ui::RealClock clock;
        ui::Application application(frontEnd, clock);
        application.setTitle("Nightdropper");
        app::registerFonts(application.text());

        app::GameSound audio;
        scene::RuntimeRandom random;
        app::TMainForm mainForm(application, audio, random, app::scenePictures());
        application.run(mainForm.form());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "Nightdropper: %s\n", e.what());
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Nightdropper", e.what(), nullptr);
        return 1;
    }
    SDL_Quit();
    return 0;
}
