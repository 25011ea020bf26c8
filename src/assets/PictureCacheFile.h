// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#pragma once
// The pictures of the scene painted at one scale, as the cache keeps them
// between runs: one file per scale, each picture a zstd frame of its own,
// so that a picture unpacks by itself (and a large one can stay packed in
// memory while it is hidden).
//
// A file is read only when everything in it is what this program would
// have written: nothing in it is trusted before it is checked. The layout,
// all numbers little endian:
//   8 bytes  the magic, "NDSCALE1" (the 1 is the layout's version)
//   u16 + …  the game's version, its length and its bytes
//   u16 + …  the painters' key (what changes when the painters change)
//   u64      the scale, the bits of the double
//   u32      the number of pictures, as many as the set has
//   then for each picture of the set, in its order:
//     u32 the picture's id, u32 width, u32 height (each as the scale gives
//     them), u32 the size in bytes of its frame, u64 the checksum of its
//     pixels (pixelChecksum)
//   u64      the checksum of every byte above
//   …        the frames, one after another, and nothing after the last
// A frame's pixels are 4 bytes each, 0x00RRGGBB, little endian.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "assets/Pictures.h"
#include "assets/paint/RowSink.h"
#include "ui/Bitmap.h"

namespace assets {

// What a cache file was made for. A file is read only for the very same.
struct CacheKey {
    std::string version;   // the game's
    std::string painters;  // changes whenever the painters do
    double scale = 1.0;
};

// The pictures a set at a scale holds, in the order they are best painted:
// those of the title menu first, the large ones seldom shown last. Every
// picture the scene draws scaled; not the window's icon.
const std::vector<Pic>& scaledSet();

// The size a picture takes at scale s.
int scaledWidth(Pic id, double s);
int scaledHeight(Pic id, double s);

// A picture of a set, packed: its size, the checksum of its pixels, and
// its zstd frame (shared, so that a picture drawn from it can unpack again
// later).
struct PackedPicture {
    Pic id = Pic::Icon;
    int width = 0;
    int height = 0;
    std::uint64_t checksum = 0;
    std::shared_ptr<const std::string> frame;
};

// A checksum of pixels (64 bits, fast; a guard against damage, not against
// a forger: the file is the player's own).
std::uint64_t pixelChecksum(const std::vector<ui::Rgb>& pixels);

// Packs a picture's rows as they are painted (a paint::RowSink), so that
// its pixels are never held whole: what it holds is the packer's window
// (up to 2 MB of the latest pixels) and the frame so far. The frame is
// the same, byte for byte, however the rows come: all at once or a band
// at a time.
class PackingRows final : public paint::RowSink {
public:
    explicit PackingRows(Pic id);
    ~PackingRows() override;
    PackingRows(const PackingRows&) = delete;
    PackingRows& operator=(const PackingRows&) = delete;

    void begin(int width, int height) override;
    void rows(std::span<const ui::Rgb> pixels) override;
    // The picture packed, once every row has come (throws otherwise). A
    // picture whose painting failed half-way is never packed.
    PackedPicture take();

    struct Stream;

private:
    PackedPicture picture_;
    std::size_t expected_ = 0;  // pixels of the picture
    std::size_t got_ = 0;
    std::unique_ptr<Stream> stream_;
};

// Packs a picture painted for `id` (any size), as PackingRows does.
PackedPicture packPicture(Pic id, const ui::Bitmap& picture);
// Its pixels, when the frame holds exactly width x height pixels and they
// have the checksum; nothing otherwise.
std::optional<std::vector<ui::Rgb>> unpackPixels(const PackedPicture& p);
// The same check of a frame, without keeping its pixels: they are unpacked
// a small piece at a time and only their checksum is worked out, so that a
// picture that stays packed is checked without its pixels in memory whole.
bool frameHoldsPicture(std::string_view frame, const PackedPicture& p);

// The bytes of a cache file holding `set` for `key`.
std::string cacheFileBytes(const CacheKey& key, const std::vector<PackedPicture>& set);

// The largest file a set at scale s can take: a longer one is no file of ours.
std::size_t largestCacheFile(const CacheKey& key);

// The pictures of a cache file made for key, each of the size the scale
// gives it, in the set's order; nothing when anything about it is other
// than this program writes (the magic, the version, the painters, the
// scale, a picture's id or size, a frame that does not say it holds that
// many pixels, a length that runs past the end, bytes left over, a
// checksum). The pixels' checksums are checked as each unpacks
// (unpackPixels).
std::optional<std::vector<PackedPicture>> readCacheFile(std::string_view bytes, const CacheKey& key);

// The same read in two steps, so that a file need not be in memory whole:
// its header (exactly cacheHeaderBytes long, for a file of fileBytes), and
// where in the file each picture's frame lies, every one inside it and
// the last ending with it; then each frame, once read, checked to say it
// holds the picture's pixels and to end where it should (frameFits).
struct CacheEntry {
    PackedPicture picture;  // without its frame
    std::size_t offset = 0;
    std::size_t bytes = 0;
};
std::size_t cacheHeaderBytes(const CacheKey& key);
// The header of a file holding the set's pictures, each with a frame of
// `bytes` (offsets and frames unused): its frames follow it in that order.
std::string cacheFileHeader(const CacheKey& key, const std::vector<CacheEntry>& set);
std::optional<std::vector<CacheEntry>> readCacheHeader(std::string_view header, std::size_t fileBytes,
                                                       const CacheKey& key);
bool frameFits(std::string_view frame, const PackedPicture& p);

// The file's name in the cache folder: the version, the painters and the scale.
std::string cacheFileName(const CacheKey& key);

}  // namespace assets
