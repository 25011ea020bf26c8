// How long loading the embedded pictures takes: all of them, as start-up
// does, cold (first touch of the pages) and warm.

#include <chrono>
#include <cstdio>

#include "assets/PictureTable.h"
#include "assets/Pictures.h"

namespace {

double loadAllMs(std::size_t& pixels) {
    const auto start = std::chrono::steady_clock::now();
    for (const auto& info : assets::kPictures) pixels += assets::loadPicture(info.id).pixels.size();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

int main() {
    std::size_t pixels = 0;
    const double cold = loadAllMs(pixels);
    double best = 1e9;
    for (int i = 0; i < 20; ++i) {
        const double t = loadAllMs(pixels);
        best = t < best ? t : best;
    }
    std::printf("loadPicture, all %zu pictures (%.1f MB): first %.2f ms, then best %.2f ms\n",
                assets::kPictures.size(), static_cast<double>(assets::kTotalPixels) * 4 / 1e6, cold, best);
    std::printf("target: well under 20 ms\n");
    return pixels > 0 ? 0 : 1;
}
