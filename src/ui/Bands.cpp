// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#include "ui/Bands.h"

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>

namespace ui {

namespace {
constexpr std::size_t PixelsABand = std::size_t{1} << 19;
constexpr int MostBands = 4;
}  // namespace

int bandsWorth(std::size_t pixels) {
    const int cores = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    const auto worth = static_cast<int>(std::min<std::size_t>(pixels / PixelsABand, MostBands));
    return std::clamp(std::min(cores, worth), 1, MostBands);
}

void populate(void* p, std::size_t bytes, int bands) {
#ifdef MADV_POPULATE_WRITE
    if (!p || bytes == 0) return;
    const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    if (page == 0 || (page & (page - 1)) != 0) return;
    // Whole pages only, from the page the range starts in.
    const std::uintptr_t first = reinterpret_cast<std::uintptr_t>(p) & ~(page - 1);
    const std::uintptr_t end = reinterpret_cast<std::uintptr_t>(p) + bytes;
    const std::size_t pages = (end - first + page - 1) / page;
    inBands(static_cast<int>(std::min<std::size_t>(pages, 1u << 30)), bands, [&](int a, int b) {
        // Refused (a kernel before 5.14, a mapping it does not apply to):
        // the pages come when written.
        madvise(reinterpret_cast<void*>(first + static_cast<std::uintptr_t>(a) * page),
                static_cast<std::size_t>(b - a) * page, MADV_POPULATE_WRITE);
    });
#else
    (void)p;
    (void)bytes;
    (void)bands;
#endif
}

}  // namespace ui
