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

// Room for the largest painting (the graveyard holds some 17 MB at scale
// 1): the set takes no more memory at once than that painting needs by
// itself, while the cores it leaves paint the small pictures beside it and
// the middling ones, together, once it is done. Room for a ghost beside it
// as well (2 to 6 MB) ends the set a little sooner, two of the large ones
// at once sooner still, but either holds that much more memory for as long
// as the set is painted.
std::size_t gameSetMemoryBudget() { return std::size_t{17} << 20; }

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
