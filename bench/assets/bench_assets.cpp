// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

// How long unpacking the embedded pictures takes: all of them at once, as
// start-up does, cold (first touch of the pages) and warm, and one after
// another on this thread alone.

#include <chrono>
#include <cstdio>

#include "assets/PictureTable.h"
#include "assets/Pictures.h"

namespace {

double msSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double loadAllMs(std::size_t& pixels) {
    const auto start = std::chrono::steady_clock::now();
    for (const auto& b : assets::loadAllPictures()) pixels += b.pixels.size();
    return msSince(start);
}

double loadOneByOneMs(std::size_t& pixels) {
    const auto start = std::chrono::steady_clock::now();
    for (const auto& info : assets::kPictures) pixels += assets::loadPicture(info.id).pixels.size();
    return msSince(start);
}

}  // namespace

int main() {
    std::size_t pixels = 0;
    const double cold = loadAllMs(pixels);
    double best = 1e9;
    double single = 1e9;
    for (int i = 0; i < 20; ++i) {
        const double t = loadAllMs(pixels);
        best = t < best ? t : best;
    }
    for (int i = 0; i < 5; ++i) {
        const double t = loadOneByOneMs(pixels);
        single = t < single ? t : single;
    }
    std::printf("loadAllPictures, %zu pictures (%.1f MB unpacked): first %.2f ms, then best %.2f ms"
                " (one thread: %.2f ms)\n",
                assets::kPictures.size(), static_cast<double>(assets::kTotalPixels) * 4 / 1e6, cold, best, single);
    std::printf("target: well under 20 ms\n");
    return pixels > 0 ? 0 : 1;
}
