// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#include "app/GameScaledSet.h"

#include <cstdio>
#include <thread>

#include "app/CommandLine.h"
#include "app/GameFolders.h"
#include "assets/PainterKey.h"
#include "assets/paint/Catalog.h"

namespace app {

// The paintings now hold a few bands of rows each, and their packers and
// frames beside them (PaintingCost.cpp): at 1.2 some 8.5 MB the title's,
// 10 the screaming ghost's, 4 to 6 the other large ones. At 1920 x 1080
// (s = 1.2, 11.5 MB) each large painting has only small ones beside it; as
// each uses several threads of its own, the set ends about as soon as with
// room for two or all of them at once (with 14.4 MB, the title's beside the
// graveyard's, 2 MB more over a game; with room for all, some 15 MB more),
// while with less room (6 MB at scale 1) the small ones wait and the set
// takes a fifth longer. Larger sets get no more than 15 MB: at 2560 x 1440
// (s = 1.6) the large paintings then go one after another.
std::size_t gameSetMemoryBudget() { return std::size_t{8} << 20; }
std::size_t gameSetMemoryBudgetMost() { return std::size_t{15} << 20; }

ScaledSetOptions gameScaledSetOptions() {
    using assets::Pic;
    ScaledSetOptions o;
    o.cacheFolder = cacheFolder();
    o.version = versionNumber();
    o.painters = std::string(assets::painterKey());
    o.workers = scaledSetWorkers(std::thread::hardware_concurrency());
    o.paint = [](Pic id, double s, paint::RowSink& to) { paint::paintPicture(id, s, to); };
    o.cost = paintingCost;
    o.memoryBudget = gameSetMemoryBudget();
    o.memoryBudgetMost = gameSetMemoryBudgetMost();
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

}  // namespace app
