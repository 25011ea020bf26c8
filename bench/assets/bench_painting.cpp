// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

// How long painting each picture takes at the scales of common screens,
// one picture at a time (a painter may use several threads of its own):
// the time it takes and, after it, the processor time of all its threads.
//
//   bench_painting                 the table of times
//   bench_painting SCALE PPM_DIR   also writes every picture painted at SCALE
//                                  as PPM_DIR/NAME.ppm, to look at

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <string>

#include "assets/PictureTable.h"
#include "assets/paint/Catalog.h"
#include "assets/tools/Ppm.h"

namespace {

struct Took {
    double ms = 0, cpuMs = 0;
};

Took paintMs(assets::Pic id, double s, ui::Bitmap* keep = nullptr) {
    const std::clock_t cpu = std::clock();
    const auto start = std::chrono::steady_clock::now();
    ui::Bitmap b = paint::paintPicture(id, s);
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    const double cpuMs = 1000.0 * static_cast<double>(std::clock() - cpu) / CLOCKS_PER_SEC;
    if (keep) *keep = std::move(b);
    return {ms, cpuMs};
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 3) {
        const double s = std::atof(argv[1]);
        for (const auto& info : assets::kPictures) {
            ui::Bitmap b;
            const Took took = paintMs(info.id, s, &b);
            tools::writePpm(std::string(argv[2]) + "/" + std::string(info.name) + ".ppm", b);
            std::printf("%-16s %7.1f ms (%.1f ms of processor time)\n", std::string(info.name).c_str(), took.ms,
                        took.cpuMs);
        }
        return 0;
    }
    constexpr double kScales[] = {1.0, 1.2, 1.6, 2.4};
    std::printf("%-16s", "ms (cpu ms) at");
    for (const double s : kScales) std::printf(" %16.1f", s);
    std::printf("\n");
    Took total[4] = {};
    for (const auto& info : assets::kPictures) {
        std::printf("%-16s", std::string(info.name).c_str());
        for (int i = 0; i < 4; ++i) {
            const Took took = paintMs(info.id, kScales[i]);
            total[i].ms += took.ms;
            total[i].cpuMs += took.cpuMs;
            std::printf(" %7.1f (%6.1f)", took.ms, took.cpuMs);
        }
        std::printf("\n");
    }
    std::printf("%-16s", "all, in turn");
    for (const Took& t : total) std::printf(" %7.1f (%6.1f)", t.ms, t.cpuMs);
    std::printf("\n");
    return 0;
}
