// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

// How much memory painting each picture takes at a scale: the most the
// painter's heap held at once while it painted (its grids, masks and the
// finished picture), counted exactly by this program's own operator new,
// beside the picture's own size and the painting's time.
//
//   painting_memory [--rows] [SCALE ...] [-- NAME ...]   default scales 1.2 1.6, every picture
//
// One picture at a time, so each peak is that painter's alone (a painter may
// use several threads of its own; their allocations count too). With
// --rows each picture is painted as the game's workers paint it, its rows
// sent to a sink as they are finished (a band at a time for the pictures
// painted in bands); the sink keeps nothing, so the peak is the painting's
// own, without the finished picture (the game packs the rows as they come).

#include <malloc.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <new>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "../support/HeapCount.h"
#include "assets/PictureTable.h"
#include "assets/paint/Catalog.h"
#include "assets/paint/RowSink.h"

namespace {

double mb(std::size_t bytes) { return static_cast<double>(bytes) / (1024.0 * 1024.0); }

// Takes the rows and lets them go, counting the pixels.
class DroppedRows final : public paint::RowSink {
public:
    void begin(int, int) override { pixels = 0; }
    void rows(std::span<const ui::Rgb> p) override { pixels += p.size(); }
    std::size_t pixels = 0;
};

}  // namespace

int main(int argc, char** argv) {
    std::vector<double> scales;
    std::vector<std::string_view> names;
    bool naming = false;
    bool rows = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view a = argv[i];
        if (a == "--") naming = true;
        else if (!naming && a == "--rows") rows = true;
        else if (naming) names.push_back(a);
        else scales.push_back(std::atof(argv[i]));
    }
    if (scales.empty()) scales = {1.2, 1.6};
    std::printf("%-16s %6s %12s %12s %10s %10s\n", "picture", "scale", "peak MB", "picture MB", "ms", "cpu ms");
    for (const double s : scales)
        for (const auto& info : assets::kPictures) {
            if (!names.empty() && std::find(names.begin(), names.end(), info.name) == names.end()) continue;
            const std::size_t before = heapLive();
            resetHeapPeak();
            const std::clock_t cpu = std::clock();
            const auto start = std::chrono::steady_clock::now();
            std::size_t pixels = 0;
            if (rows) {
                DroppedRows sink;
                paint::paintPicture(info.id, s, sink);
                pixels = sink.pixels;
            } else {
                pixels = paint::paintPicture(info.id, s).pixels.size();
            }
            const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
            const double cpuMs = 1000.0 * static_cast<double>(std::clock() - cpu) / CLOCKS_PER_SEC;
            const std::size_t own = pixels * sizeof(ui::Rgb);
            std::printf("%-16s %6.2f %12.2f %12.2f %10.1f %10.1f\n", std::string(info.name).c_str(), s,
                        mb(heapPeak() - before), mb(own), ms, cpuMs);
        }
    return 0;
}
