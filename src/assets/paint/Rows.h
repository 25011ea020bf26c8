// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#pragma once
// The heaviest painting loops share their rows out among a few threads.

#include <algorithm>
#include <thread>

#include "ui/Bands.h"

namespace paint {

// Calls row(y) once for every y in y0 … y1 - 1, on up to four threads, and
// returns when all are done. Four, not every core: the pictures are
// themselves painted side by side by a few workers, and more threads than
// cores only cost (measured: the whole set on four cores took 15 to 35 %
// longer with eight threads per loop than with four). Only for loops whose
// rows are independent: a row may write its own pixels and nothing else, so
// the picture is the same whatever the order. Each thread takes every n-th
// row, which shares the work out evenly even where a figure fills only the
// middle rows. A thread is started only for at least minRows rows, so small
// grids, whose painting takes less time than starting a thread, are painted
// on this one.
template <class F>
void eachRow(int y0, int y1, F&& row, int minRows = 32) {
    const int rows = y1 - y0;
    const int cores = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    const int bands = std::clamp(std::min(cores, rows / std::max(minRows, 1)), 1, 4);
    // What a row throws (out of memory, say) is thrown again here, on the
    // calling thread, once every band has stopped.
    ui::onThreads(bands, [&](int b) {
        for (int y = y0 + b; y < y1; y += bands) row(y);
    });
}

// For loops whose every pixel is costly (noise or a shape's distance at
// each): a few rows are worth a thread, so that even a thin band of a
// picture painted a band at a time is shared out.
inline constexpr int kCostlyRows = 8;

// Calls part(first, count) for parts of the rows top … top + rows - 1, thin
// enough that the costly row loops within a part (kCostlyRows) run on its
// own thread, the parts shared among up to four threads as eachRow shares
// rows: a band of a picture painted pass after pass so starts its threads
// once, not in every pass. Only for parts that are independent, as rows are.
template <class F>
void eachThinPart(int top, int rows, F&& part) {
    constexpr int kThin = kCostlyRows - 1;
    const int parts = (rows + kThin - 1) / kThin;
    const int cores = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    const int threads = std::clamp(std::min(cores, parts), 1, 4);
    ui::onThreads(threads, [&](int t) {
        for (int i = t; i < parts; i += threads) part(top + i * kThin, std::min(kThin, rows - i * kThin));
    });
}

// For loops quick per pixel: how many rows of the given length make a
// thread worth starting (some 64 thousand pixels), for eachRow's minRows.
inline int rowsWorthAThread(int length) { return std::max(1, (1 << 16) / std::max(length, 1)); }

}  // namespace paint
