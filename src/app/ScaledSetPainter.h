// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#pragma once
// The scene's pictures at the scale the window shows them, made away from
// the event loop: read from the player's cache when a whole, checked file
// for that scale is there, else painted by a few workers at a low
// priority, each picture handed over as soon as it is ready. A set painted
// whole is then written to the cache (the durable way, by a worker) for
// the next start.
//
// Only the latest scale asked for is worked on: asking for another drops
// the work for the one before, and nothing of it is handed over after the
// ask returns. Stopping waits a moment for the workers; one still inside a
// long painting then is left to finish on its own (see abandoned()).
//
// A set is painted in the order that ends it soonest: the first picture of
// the set (the title menu's, on the screen) first, then the longest
// paintings, the short ones filling in beside them. A painting starts only
// when the memory it holds fits in what the paintings under way leave of
// the budget (ScaledSetOptions::memoryBudget), so that the memory the set
// takes stays bounded however many workers paint it.

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "app/PaintingCost.h"
#include "assets/PictureCacheFile.h"
#include "assets/paint/RowSink.h"
#include "ui/Bitmap.h"

namespace app {

struct ScaledSetOptions {
    // Where the sets are kept; empty: nowhere, every set is painted.
    std::filesystem::path cacheFolder;
    // The game's version and the painters' key (the scale is the one asked for).
    std::string version;
    std::string painters;
    // How many workers paint side by side (at least 1).
    unsigned workers = 1;
    // Paints a picture at a scale into a sink, its rows top to bottom
    // (paint::paintPicture): the rows are packed as they come, so that a
    // picture painted a band at a time is never held whole.
    std::function<void(assets::Pic, double, paint::RowSink&)> paint;
    // What painting a picture at a scale costs (paintingCost); without it
    // every painting costs nothing.
    std::function<PaintingCost(assets::Pic, double)> cost;
    // The most memory the paintings under way may hold together, by their
    // costs, for a set at scale 1: a set at s gets s squared times as much,
    // as its paintings grow with their pixels. 0: no bound. A painting
    // costing more than the bound still runs, alone.
    std::size_t memoryBudget = 0;
    // The most that budget comes to at any scale (0: no bound): a larger
    // set then paints more of its paintings one after another.
    std::size_t memoryBudgetMost = 0;
    // Large pictures seldom shown: handed over packed, unpacking when first
    // drawn and able to let go of their pixels again (ui::Bitmap::source).
    std::vector<assets::Pic> keptPacked;
    // Also able to let go of their pixels, and handed over packed too, just
    // painted or read from the cache: they unpack when first drawn, so that
    // their pixels never lie beside the resampled copy shown until they
    // arrive (the title's picture, on the screen).
    std::vector<assets::Pic> droppable;
    // Says why the cache cannot be written; called at most once.
    std::function<void(const std::string&)> warn;
    // How many sets of this version and painters the folder keeps (one per
    // scale the window was shown at; the oldest go first).
    std::size_t keptSets = 4;
};

struct ScaledPicture {
    double scale = 1.0;
    assets::Pic id = assets::Pic::Icon;
    ui::Picture picture;
};

// The workers for a machine with `cores` cores: one fewer, at most 4.
unsigned scaledSetWorkers(unsigned cores);

class ScaledSetPainter {
public:
    // `ready` is called on a worker with each picture as it is ready;
    // never after stop() (or the destructor) returns.
    ScaledSetPainter(ScaledSetOptions options, std::function<void(ScaledPicture)> ready);
    ~ScaledSetPainter();
    ScaledSetPainter(const ScaledSetPainter&) = delete;
    ScaledSetPainter& operator=(const ScaledSetPainter&) = delete;

    // Works on the set for scale s from now on (s = 1: on nothing, the
    // embedded pictures are that set). Asking again for the same scale
    // changes nothing.
    void want(double s);
    // Stops the work: waits up to `most` for the workers to finish what
    // they are doing.
    void stop(std::chrono::milliseconds most = std::chrono::milliseconds(300));
    // A worker was still painting when stop() gave up waiting: it goes on
    // alone and touches nothing but its own state, and the process must end
    // without running its static destructors (std::_Exit), which the
    // painting may still use.
    bool abandoned() const { return abandoned_; }
    // Sets written to the cache so far, and whether nothing is left to do
    // (tests).
    int setsWritten() const;
    bool idle() const;

    struct Shared;

private:
    std::shared_ptr<Shared> shared_;
    std::vector<std::thread> workers_;
    bool abandoned_ = false;
};

}  // namespace app
