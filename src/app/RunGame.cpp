// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#include "app/RunGame.h"

#include <SDL.h>

#include <cstdio>
#include <exception>
#include <future>

#include "app/Fonts.h"
#include "app/GameSound.h"
#include "app/MainForm.h"
#include "app/ScenePictures.h"
#include "app/Settings.h"
#include "ui/SdlFrontEnd.h"

namespace app {

namespace {

// Ends SDL. A front end whose display output went away leaves the video
// system open, since closing it then would crash inside SDL; the process
// ends just after.
void quitSdl() {
    if (!SDL_WasInit(SDL_INIT_VIDEO)) SDL_Quit();
}

}  // namespace

int runGame(scene::Random& random, const std::string& libraryFile) {
    int status = 0;
    try {
        // The pictures unpack while SDL opens the display and the sound.
        std::future<scene::Pictures> pictures = std::async(std::launch::async, scenePictures);
        ui::SdlFrontEnd frontEnd;
        ui::RealClock clock;
        ui::Application application(frontEnd, clock);
        application.setTitle("Nightdropper");
        registerFonts(application.text());

        GameSound audio(libraryFile);
        TMainForm mainForm(application, audio, random, pictures.get(), Settings::load(Settings::defaultPath()));
        application.run(mainForm.form());
        mainForm.keepWindowPlacement();
        status = mainForm.exitStatus();
    } catch (const std::exception& e) {
        // The sound device or the display could not be opened: there is no
        // window to show it in.
        std::fprintf(stderr, "Nightdropper: %s\n", e.what());
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Nightdropper", e.what(), nullptr);
        quitSdl();
        return 1;
    }
    quitSdl();
    return status;
}

}  // namespace app
