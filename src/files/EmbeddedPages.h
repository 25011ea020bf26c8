// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#pragma once
// Data embedded in the program (the packed pictures, the stored sounds) is
// read from the program file's pages as it is touched, and every page read
// then counts with the program's memory. Data that is read once and kept
// in another form (unpacked, copied into a table) can give those pages
// back: they are clean copies of the file, so the system drops them and
// reads them from the file again should anything touch them later.

#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>

namespace files {

// Gives back the whole pages inside [data + from, data + to). Only for
// read-only data of the program file: a page of memory written since it
// was mapped would come back zeroed.
inline void releaseEmbeddedPages(const void* data, std::size_t from, std::size_t to) {
    const auto page = static_cast<std::uintptr_t>(::sysconf(_SC_PAGESIZE));
    const auto begin = reinterpret_cast<std::uintptr_t>(data);
    const std::uintptr_t first = (begin + from + page - 1) / page * page;
    const std::uintptr_t last = (begin + to) / page * page;
    if (last > first) ::madvise(reinterpret_cast<void*>(first), last - first, MADV_DONTNEED);
}

}  // namespace files
