// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

// Feeds arbitrary bytes to the reader of the cache of pictures painted at a
// scale. Whatever the input, the reader must not crash or set aside memory
// a length in the file asks for before it is checked; a file it takes
// holds every picture of the set at the size the scale gives, a frame
// checked a piece at a time is taken exactly when it unpacks, and writing
// what it read gives the same bytes back.

#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "assets/PictureCacheFile.h"

namespace {

void check(bool ok) {
    if (!ok) std::abort();
}

// The seeds in corpus/ were written for this key (a fiftieth of the scene
// keeps them small).
const assets::CacheKey kKey{"1.0.0", "fuzz", 0.02};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const auto read = assets::readCacheFile(bytes, kKey);
    if (!read) return 0;
    check(read->size() == assets::scaledSet().size());
    for (std::size_t i = 0; i < read->size(); ++i) {
        const assets::PackedPicture& p = (*read)[i];
        check(p.id == assets::scaledSet()[i]);
        check(p.width == assets::scaledWidth(p.id, kKey.scale) && p.height == assets::scaledHeight(p.id, kKey.scale));
        const auto pixels = assets::unpackPixels(p);
        if (pixels) check(pixels->size() == static_cast<std::size_t>(p.width) * static_cast<std::size_t>(p.height));
        // The check a small piece at a time takes the very frames that unpack.
        check(assets::frameHoldsPicture(*p.frame, p) == pixels.has_value());
    }
    check(assets::cacheFileBytes(kKey, *read) == bytes);
    return 0;
}
