// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#pragma once
// Work on a large picture split into bands of rows, each band but the first
// on a thread of its own, for the moments the player waits on it (the first
// frame's pictures and window buffer at a large screen's scale).

#include <algorithm>
#include <cstddef>
#include <exception>
#include <system_error>
#include <thread>
#include <vector>

namespace ui {

// How many bands a picture of `pixels` pixels is worth: one below half a
// million pixels, else one more for each half million, at most four and
// the processor's cores.
int bandsWorth(std::size_t pixels);

// Calls part(i) for every i in 0 … n - 1, each but the first on a thread of
// its own, and returns when all are done; the first exception any part
// threw is thrown again then. A part whose thread cannot be started is left
// to this one.
template <class Part>
void onThreads(int n, const Part& part) {
    std::vector<std::exception_ptr> failed(static_cast<std::size_t>(std::max(n, 0)));
    const auto run = [&](int i) {
        try {
            part(i);
        } catch (...) {
            failed[static_cast<std::size_t>(i)] = std::current_exception();
        }
    };
    std::vector<std::thread> helpers;
    std::vector<int> left;
    for (int i = 1; i < n; ++i) {
        try {
            helpers.emplace_back(run, i);
        } catch (const std::system_error&) {
            left.push_back(i);
        }
    }
    if (n > 0) run(0);
    for (int i : left) run(i);
    for (std::thread& t : helpers) t.join();
    for (const std::exception_ptr& e : failed)
        if (e) std::rethrow_exception(e);
}

// Calls rows(first, end) for `bands` bands of [0, h) that together cover
// it once, side by side as onThreads does.
template <class Rows>
void inBands(int h, int bands, const Rows& rows) {
    if (bands <= 1 || h <= 1) {
        rows(0, h);
        return;
    }
    const auto edge = [&](int i) { return static_cast<int>(static_cast<long long>(h) * i / bands); };
    onThreads(bands, [&](int i) { rows(edge(i), edge(i + 1)); });
}

// Has the system supply the memory pages of [p, p + bytes) at once, in
// `bands` bands side by side, without writing to them: memory just
// allocated costs a fault per page where it is first written, which a few
// threads together pay in a third of the time. Where the system cannot
// do it, the pages come as they are first written, as ever.
void populate(void* p, std::size_t bytes, int bands);

}  // namespace ui
