// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#pragma once
// How the painted pictures are embedded in the program: compressed, in
// pieces that unpack side by side, each straight into its picture.
//
// Every picture of the table is cut into chunks of at most kChunkPixels
// pixels, in table order; each chunk is one zstd frame of its raw pixels
// (4 bytes each, 0x00RRGGBB, little endian). The packed block is:
//   u32      the number of chunks (chunkCount())
//   u32 × n  the size in bytes of each chunk's frame
//   …        the frames, one after another
// All numbers little endian.

#include <cstddef>
#include <cstdint>

#include "assets/PictureTable.h"

namespace assets {

inline constexpr std::size_t kChunkPixels = std::size_t{1} << 17;

constexpr std::size_t chunksOf(const PictureInfo& p) { return (pixelCount(p) + kChunkPixels - 1) / kChunkPixels; }

constexpr std::size_t chunkCount() {
    std::size_t n = 0;
    for (const auto& p : kPictures) n += chunksOf(p);
    return n;
}

// Where a chunk's pixels go: its picture and its first pixel in it.
struct ChunkPlace {
    Pic picture;
    std::size_t firstPixel;
    std::size_t pixels;
};

constexpr ChunkPlace chunkPlace(std::size_t chunk) {
    for (const auto& p : kPictures) {
        const std::size_t n = chunksOf(p);
        if (chunk < n) {
            const std::size_t first = chunk * kChunkPixels;
            const std::size_t rest = pixelCount(p) - first;
            return {p.id, first, rest < kChunkPixels ? rest : kChunkPixels};
        }
        chunk -= n;
    }
    return {Pic::Icon, 0, 0};
}

// The packed block's header: the count and one size per chunk.
inline constexpr std::size_t kPackedHeaderBytes = 4 * (1 + chunkCount());

}  // namespace assets
