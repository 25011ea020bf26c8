// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#include "app/RunGame.h"

#include <SDL.h>
#include <malloc.h>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <future>

#include "app/Fonts.h"
#include "app/ForkedChildren.h"
#include "app/GameScaledSet.h"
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
    // The pictures dropped while unseen and the sound buffers are large
    // blocks. A fixed threshold keeps each in a mapping of its own, so what
    // is let go goes back to the system; glibc would otherwise raise the
    // threshold when the first of them is freed and put later ones in the
    // heap, where a freed block below a live one stays resident.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
    int status = 0;
    bool paintingLeft = false;
    try {
        // The pictures unpack while SDL opens the display and the sound.
        std::future<scene::Pictures> pictures = std::async(std::launch::async, scenePictures);
        ui::SdlFrontEnd frontEnd;
        ui::RealClock clock;
        ui::Application application(frontEnd, clock);
        application.setTitle("Nightdropper");
        registerFonts(application.text());

        GameSound audio(libraryFile);
        const scene::Pictures gamePictures = pictures.get();
        TMainForm mainForm(application, audio, random, gamePictures, Settings::load(Settings::defaultPath()));
        mainForm.prepareFirstFrame();
        mainForm.paintPicturesAtScale(gamePictures, gameScaledSetOptions());
        application.run(mainForm.form());
        mainForm.picturesAtScale()->stop();
        paintingLeft = mainForm.picturesAtScale()->abandoned();
        mainForm.keepWindowPlacement();
        status = mainForm.exitStatus();
    } catch (const std::exception& e) {
        // The sound device or the display could not be opened: there is no
        // window to show it in.
        std::fprintf(stderr, "Nightdropper: %s\n", e.what());
        endForkedChildrenWithUs();
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Nightdropper", e.what(), nullptr);
        quitSdl();
        return 1;
    }
    quitSdl();
    // A picture still being painted at the end is left unfinished: the
    // process ends without the static destructors its painter may still use.
    if (paintingLeft) {
        std::fflush(nullptr);
        std::_Exit(status);
    }
    return status;
}

}  // namespace app
