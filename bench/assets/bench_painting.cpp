// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

// How long painting each picture takes at the scales of common screens,
// one picture at a time (a painter may use several threads of its own).
//
//   bench_painting                 the table of times
//   bench_painting SCALE PPM_DIR   also writes every picture painted at SCALE
//                                  as PPM_DIR/NAME.ppm, to look at

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "assets/PictureTable.h"
#include "assets/paint/Catalog.h"

namespace {

void writePpm(const std::string& path, const ui::Bitmap& b) {
    std::ofstream out(path, std::ios::binary);
    out << "P6\n" << b.width << ' ' << b.height << "\n255\n";
    for (ui::Rgb c : b.pixels) {
        const char px[3] = {static_cast<char>(ui::red(c)), static_cast<char>(ui::green(c)), static_cast<char>(ui::blue(c))};
        out.write(px, 3);
    }
}

double paintMs(assets::Pic id, double s, ui::Bitmap* keep = nullptr) {
    const auto start = std::chrono::steady_clock::now();
    ui::Bitmap b = paint::paintPicture(id, s);
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    if (keep) *keep = std::move(b);
    return ms;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 3) {
        const double s = std::atof(argv[1]);
        for (const auto& info : assets::kPictures) {
            ui::Bitmap b;
            const double ms = paintMs(info.id, s, &b);
            writePpm(std::string(argv[2]) + "/" + std::string(info.name) + ".ppm", b);
            std::printf("%-16s %7.1f ms\n", std::string(info.name).c_str(), ms);
        }
        return 0;
    }
    constexpr double kScales[] = {1.0, 1.2, 1.6, 2.4};
    std::printf("%-16s", "picture (ms)");
    for (const double s : kScales) std::printf(" %8.1f", s);
    std::printf("\n");
    double total[4] = {};
    for (const auto& info : assets::kPictures) {
        std::printf("%-16s", std::string(info.name).c_str());
        for (int i = 0; i < 4; ++i) {
            const double ms = paintMs(info.id, kScales[i]);
            total[i] += ms;
            std::printf(" %8.1f", ms);
        }
        std::printf("\n");
    }
    std::printf("%-16s %8.1f %8.1f %8.1f %8.1f\n", "all, in turn", total[0], total[1], total[2], total[3]);
    return 0;
}
