// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#pragma once
// The heap a bench's program holds, counted exactly: this header replaces
// the program's operator new and delete, so a program includes it in one
// of its files only. heapLive() is what is held now; heapPeak() the most
// held at once since the last resetHeapPeak().

#include <malloc.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace benchheap {

inline std::atomic<std::size_t> live{0};
inline std::atomic<std::size_t> peak{0};

inline void* take(std::size_t n) {
    void* p = std::malloc(n ? n : 1);
    if (!p) throw std::bad_alloc();
    const std::size_t now = live.fetch_add(malloc_usable_size(p), std::memory_order_relaxed) + malloc_usable_size(p);
    std::size_t was = peak.load(std::memory_order_relaxed);
    while (now > was && !peak.compare_exchange_weak(was, now, std::memory_order_relaxed)) {
    }
    return p;
}

inline void give(void* p) noexcept {
    if (!p) return;
    live.fetch_sub(malloc_usable_size(p), std::memory_order_relaxed);
    std::free(p);
}

}  // namespace benchheap

inline std::size_t heapLive() { return benchheap::live.load(); }
inline std::size_t heapPeak() { return benchheap::peak.load(); }
inline void resetHeapPeak() { benchheap::peak.store(benchheap::live.load()); }

void* operator new(std::size_t n) { return benchheap::take(n); }
void* operator new[](std::size_t n) { return benchheap::take(n); }
void operator delete(void* p) noexcept { benchheap::give(p); }
void operator delete[](void* p) noexcept { benchheap::give(p); }
void operator delete(void* p, std::size_t) noexcept { benchheap::give(p); }
void operator delete[](void* p, std::size_t) noexcept { benchheap::give(p); }
