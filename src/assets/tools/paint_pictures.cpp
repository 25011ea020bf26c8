// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

// Paints every picture of the scene and writes their raw pixels, in the
// order of the picture table, for the build to embed.
//
//   paint_pictures OUTPUT [PPM_DIR]
//
// With PPM_DIR each picture is also written there as NAME.ppm, to look at.

#include <chrono>
#include <cstdio>
#include <fstream>
#include <future>
#include <iostream>
#include <string>
#include <vector>

#include "assets/PictureTable.h"
#include "assets/paint/Catalog.h"
#include "assets/tools/Ppm.h"

namespace {

// The painted picture must have the table's size and, if it is drawn
// transparent, the table's key in its bottom-left corner.
std::string check(const assets::PictureInfo& info, const ui::Bitmap& b) {
    if (b.width != info.width || b.height != info.height || b.pixels.size() != assets::pixelCount(info))
        return "painted at the wrong size";
    if (info.key && b.keyColor() != *info.key) return "has the wrong key colour";
    return {};
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2 || argc > 3) {
        std::cerr << "usage: paint_pictures OUTPUT [PPM_DIR]\n";
        return 2;
    }
    const auto start = std::chrono::steady_clock::now();
    try {
        // The pictures are independent of each other: paint them side by side.
        std::vector<std::future<ui::Bitmap>> painting;
        for (const auto& info : assets::kPictures)
            painting.push_back(std::async(std::launch::async, [id = info.id] { return paint::paintPicture(id); }));

        const std::string tmp = std::string(argv[1]) + ".tmp";
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        for (std::size_t i = 0; i < painting.size(); ++i) {
            const auto& info = assets::kPictures[i];
            const ui::Bitmap b = painting[i].get();
            if (const std::string problem = check(info, b); !problem.empty()) {
                std::cerr << "paint_pictures: " << info.name << ' ' << problem << '\n';
                return 1;
            }
            out.write(reinterpret_cast<const char*>(b.pixels.data()),
                      static_cast<std::streamsize>(b.pixels.size() * sizeof(ui::Rgb)));
            if (argc == 3) tools::writePpm(std::string(argv[2]) + "/" + std::string(info.name) + ".ppm", b);
        }
        out.close();
        if (!out) {
            std::cerr << "paint_pictures: cannot write " << tmp << '\n';
            return 1;
        }
        if (std::rename(tmp.c_str(), argv[1]) != 0) {
            std::cerr << "paint_pictures: cannot rename " << tmp << '\n';
            return 1;
        }
    } catch (const std::exception& e) {
        std::cerr << "paint_pictures: " << e.what() << '\n';
        return 1;
    }
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
    std::cout << "painted " << assets::kPictures.size() << " pictures in " << ms.count() << " ms\n";
    return 0;
}
