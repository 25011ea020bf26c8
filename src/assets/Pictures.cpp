// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#include "assets/Pictures.h"

#include <zstd.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <stdexcept>
#include <system_error>
#include <thread>
#include <vector>

#include "assets/PackedPictures.h"
#include "files/EmbeddedPages.h"

// The packed pictures (see PackedPictures.h and pictures.S.in), as
// nd_pictures_data, with their size in bytes as nd_pictures_size.
extern "C" const std::uint8_t nd_pictures_data[];
extern "C" const std::uint64_t nd_pictures_size;

namespace assets {
namespace {

constexpr unsigned kMaxWorkers = 8;

[[noreturn]] void mismatch() { throw std::logic_error("the embedded pictures do not match the picture table"); }

std::uint32_t u32At(std::size_t offset) {
    const std::uint8_t* p = nd_pictures_data + offset;
    return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
           static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}

// Where each chunk's frame starts in the packed block, and one past the last.
std::vector<std::size_t> frameStarts() {
    if (nd_pictures_size < kPackedHeaderBytes || u32At(0) != chunkCount()) mismatch();
    std::vector<std::size_t> starts(chunkCount() + 1);
    starts[0] = kPackedHeaderBytes;
    for (std::size_t c = 0; c < chunkCount(); ++c) starts[c + 1] = starts[c] + u32At(4 * (1 + c));
    if (starts.back() != nd_pictures_size) mismatch();
    return starts;
}

ui::Bitmap sized(Pic id) {
    const PictureInfo& info = pictureInfo(id);
    ui::Bitmap b;
    b.width = info.width;
    b.height = info.height;
    b.pixels.resize(pixelCount(info));
    return b;
}

// Unpacks one chunk straight into its picture's pixels.
void unpack(std::size_t chunk, const std::vector<std::size_t>& starts, ui::Bitmap& into) {
    const ChunkPlace place = chunkPlace(chunk);
    const std::size_t bytes = place.pixels * sizeof(ui::Rgb);
    const std::size_t n = ZSTD_decompress(into.pixels.data() + place.firstPixel, bytes,
                                          nd_pictures_data + starts[chunk], starts[chunk + 1] - starts[chunk]);
    if (ZSTD_isError(n) || n != bytes) mismatch();
}

// Once unpacked, packed bytes are not read again: their pages of the
// program file go back to the system.
void dropPackedPages(std::size_t from, std::size_t to) { files::releaseEmbeddedPages(nd_pictures_data, from, to); }

// The chunk's frame says it holds the chunk's pixels (a check of its header
// only, for a picture unpacked later).
void checkFrame(std::size_t chunk, const std::vector<std::size_t>& starts) {
    const unsigned long long n =
        ZSTD_getFrameContentSize(nd_pictures_data + starts[chunk], starts[chunk + 1] - starts[chunk]);
    if (n != chunkPlace(chunk).pixels * sizeof(ui::Rgb)) mismatch();
}

// A picture that unpacks its pixels whenever they are needed and missing.
ui::Bitmap withSource(Pic id, bool unpackNow) {
    ui::Bitmap b = unpackNow ? sized(id) : ui::Bitmap{};
    b.width = pictureInfo(id).width;
    b.height = pictureInfo(id).height;
    // Checked against the pixels when the pictures are made (paint_pictures).
    b.knownKey = pictureInfo(id).key;
    b.source = [id](std::vector<ui::Rgb>& pixels) {
        const std::vector<std::size_t> starts = frameStarts();
        ui::Bitmap whole = sized(id);
        std::size_t from = nd_pictures_size, to = 0;
        for (std::size_t c = 0; c < chunkCount(); ++c) {
            if (chunkPlace(c).picture != id) continue;
            unpack(c, starts, whole);
            from = std::min(from, starts[c]);
            to = std::max(to, starts[c + 1]);
        }
        if (to > from) dropPackedPages(from, to);
        pixels = std::move(whole.pixels);
    };
    return b;
}

}  // namespace

ui::Bitmap loadPicture(Pic id) {
    const std::vector<std::size_t> starts = frameStarts();
    ui::Bitmap b = sized(id);
    for (std::size_t c = 0; c < chunkCount(); ++c)
        if (chunkPlace(c).picture == id) unpack(c, starts, b);
    return b;
}

std::vector<ui::Bitmap> loadAllPictures(const std::vector<Pic>& whenDrawn, const std::vector<Pic>& droppable) {
    const std::vector<std::size_t> starts = frameStarts();
    const auto in = [](const std::vector<Pic>& list, Pic id) {
        return std::find(list.begin(), list.end(), id) != list.end();
    };
    const auto later = [&](Pic id) { return in(whenDrawn, id); };
    std::vector<ui::Bitmap> all;
    all.reserve(kPictures.size());
    for (const auto& p : kPictures) {
        if (later(p.id) || in(droppable, p.id))
            all.push_back(withSource(p.id, !later(p.id)));
        else
            all.push_back(sized(p.id));
    }

    // The chunks are independent: a few threads unpack them side by side.
    std::atomic<std::size_t> next{0};
    std::atomic<bool> failed{false};
    const auto work = [&] {
        for (std::size_t c = next++; c < chunkCount(); c = next++) {
            try {
                const Pic id = chunkPlace(c).picture;
                if (later(id))
                    checkFrame(c, starts);
                else
                    unpack(c, starts, all[static_cast<std::size_t>(id)]);
            } catch (const std::logic_error&) {
                failed = true;
            }
        }
    };
    const unsigned workers = std::clamp(std::thread::hardware_concurrency(), 1u, kMaxWorkers);
    {
        std::vector<std::jthread> helpers;
        for (unsigned w = 1; w < workers; ++w) {
            try {
                helpers.emplace_back(work);
            } catch (const std::system_error&) {
                break;  // fewer helpers; this thread does the rest
            }
        }
        work();
    }  // the helpers join here
    if (failed) mismatch();
    dropPackedPages(0, nd_pictures_size);
    return all;
}

}  // namespace assets
