// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#include "app/RunGame.h"

#include <SDL.h>
#include <malloc.h>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <future>
#include <thread>

#include "app/CommandLine.h"
#include "app/Fonts.h"
#include "app/ForkedChildren.h"
#include "app/GameSound.h"
#include "app/MainForm.h"
#include "app/ScenePictures.h"
#include "app/GameFolders.h"
#include "app/Settings.h"
#include "assets/PainterKey.h"
#include "assets/paint/Catalog.h"
#include "ui/SdlFrontEnd.h"

namespace app {

namespace {

// Ends SDL. A front end whose display output went away leaves the video
// system open, since closing it then would crash inside SDL; the process
// ends just after.
void quitSdl() {
    if (!SDL_WasInit(SDL_INIT_VIDEO)) SDL_Quit();
}

// Pictures painted at the window's scale, kept in the player's cache.
ScaledSetOptions scaledPictures() {
    using assets::Pic;
    ScaledSetOptions o;
    o.cacheFolder = cacheFolder();
    o.version = versionNumber();
    o.painters = std::string(assets::painterKey());
    o.workers = scaledSetWorkers(std::thread::hardware_concurrency());
    o.paint = [](Pic id, double s) { return paint::paintPicture(id, s); };
    // As the 1x ones: the large pictures the title menu does not show
    // unpack when first drawn, and those and the title's picture can let
    // go of their pixels while hidden.
    o.keptPacked = {Pic::Imageback,  Pic::Imageback2, Pic::imggameback, Pic::Imagehighscore, Pic::Imagehstor,
                    Pic::imghorror1, Pic::Imghorror2, Pic::imghorror3,  Pic::imghorror4,     Pic::imghorror5};
    o.droppable = {Pic::Img0};
    o.warn = [folder = o.cacheFolder](const std::string& why) {
        std::fprintf(stderr, "Nightdropper: cannot keep the pictures painted at this scale in %s (%s); they are painted anew at each start\n",
                     folder.c_str(), why.c_str());
    };
    return o;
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
        mainForm.paintPicturesAtScale(gamePictures, scaledPictures());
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
