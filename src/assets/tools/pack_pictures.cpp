// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

// Compresses the painted pixels for embedding, in the layout of
// PackedPictures.h:
//
//   pack_pictures RAW PACKED
//
// RAW holds the raw pixels of every picture in table order, as
// paint_pictures writes them.

#include <zstd.h>

#include <atomic>
#include <cstdio>
#include <fstream>
#include <future>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

#include "assets/PackedPictures.h"

namespace {

// The strongest level: the pictures are packed once, when the game is built.
constexpr int kLevel = 19;
constexpr int kWorkers = 4;

void putU32(std::ofstream& out, std::size_t v) {
    const char b[4] = {static_cast<char>(v & 0xff), static_cast<char>((v >> 8) & 0xff),
                       static_cast<char>((v >> 16) & 0xff), static_cast<char>((v >> 24) & 0xff)};
    out.write(b, 4);
}

std::vector<char> compress(const char* pixels, std::size_t bytes) {
    std::vector<char> frame(ZSTD_compressBound(bytes));
    const std::size_t n = ZSTD_compress(frame.data(), frame.size(), pixels, bytes, kLevel);
    if (ZSTD_isError(n)) throw std::runtime_error(ZSTD_getErrorName(n));
    frame.resize(n);
    return frame;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: pack_pictures RAW PACKED\n";
        return 2;
    }
    try {
        std::ifstream in(argv[1], std::ios::binary);
        const std::vector<char> raw((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        if (raw.size() != assets::kTotalPixels * sizeof(ui::Rgb)) {
            std::cerr << "pack_pictures: " << argv[1] << " does not match the picture table\n";
            return 1;
        }
        // A few chunks at a time: the build shares the machine.
        std::vector<std::vector<char>> packed(assets::chunkCount());
        std::atomic<std::size_t> next{0};
        const auto work = [&] {
            for (std::size_t c = next++; c < packed.size(); c = next++) {
                const assets::ChunkPlace place = assets::chunkPlace(c);
                const std::size_t first = assets::pixelOffset(place.picture) + place.firstPixel;
                packed[c] = compress(raw.data() + first * sizeof(ui::Rgb), place.pixels * sizeof(ui::Rgb));
            }
        };
        std::vector<std::future<void>> workers;
        for (int w = 0; w < kWorkers; ++w) workers.push_back(std::async(std::launch::async, work));
        for (auto& w : workers) w.get();

        const std::string tmp = std::string(argv[2]) + ".tmp";
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        putU32(out, packed.size());
        for (const auto& frame : packed) putU32(out, frame.size());
        for (const auto& frame : packed) out.write(frame.data(), static_cast<std::streamsize>(frame.size()));
        out.close();
        if (!out || std::rename(tmp.c_str(), argv[2]) != 0) {
            std::cerr << "pack_pictures: cannot write " << argv[2] << '\n';
            return 1;
        }
    } catch (const std::exception& e) {
        std::cerr << "pack_pictures: " << e.what() << '\n';
        return 1;
    }
    return 0;
}
