// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#pragma once
// Where a picture painted at the window's scale unpacks from when it is
// drawn after being hidden (ui::Bitmap::source): its zstd frame, held in
// memory or in a file of its set's own only until the set is in the cache
// file, and read from that file from then on, so that a hidden picture
// takes no memory at all.
//
// The file is held open, so that one replaced or deleted meanwhile (the
// cache is the player's to clear at any time) still reads as it was when
// its frames were checked. A frame that no longer reads whole and right
// (the file cut short or written over in place) gives no pixels, and what
// draws the picture falls back to another (ui::ScaledPictures).

#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include "assets/PictureCacheFile.h"
#include "files/Posix.h"
#include "ui/Bitmap.h"

namespace app {

class PackedFrameSource {
public:
    // The frame in memory (picture.frame).
    explicit PackedFrameSource(assets::PackedPicture picture);
    // The frame in the open file, `bytes` long from `offset` (picture's own
    // frame, if any, is not kept).
    PackedFrameSource(assets::PackedPicture picture, std::shared_ptr<const files::Fd> file, std::size_t offset,
                      std::size_t bytes);

    // The picture's pixels, checked against its checksum; nothing when the
    // frame cannot be had whole and right.
    std::optional<std::vector<ui::Rgb>> pixels() const;
    // Reads the frame from the file from now on and lets go of the one in
    // memory (or of the file it read from), when the bytes there are that
    // very frame; otherwise nothing changes. Whether it moved.
    bool moveToFile(std::shared_ptr<const files::Fd> file, std::size_t offset, std::size_t bytes);
    // Whether the frame is held in memory.
    bool inMemory() const;

    // A source for a ui::Bitmap: the pixels, or the vector left empty.
    static std::function<void(std::vector<ui::Rgb>&)> bitmapSource(std::shared_ptr<const PackedFrameSource> from);

private:
    // Read on the loop's thread, moved to the file by a worker.
    mutable std::mutex lock_;
    assets::PackedPicture picture_;
    std::shared_ptr<const files::Fd> file_;
    std::size_t offset_ = 0;
    std::size_t bytes_ = 0;
};

}  // namespace app
