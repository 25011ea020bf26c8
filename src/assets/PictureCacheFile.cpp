// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#include "assets/PictureCacheFile.h"

#include <zstd.h>

#include <algorithm>
#include <bit>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <memory>
#include <optional>
#include <stdexcept>
#include <utility>

#include "assets/PictureTable.h"
#include "ui/ScaledSize.h"

namespace assets {

namespace {

constexpr std::string_view kMagic = "NDSCALE1";
// Quick to pack on a worker, small enough on the disk.
constexpr int kLevel = 3;
// What the packer looks back over: 256 kB, some thirty rows of a large
// picture, where nearly all that repeats lies. The level's own window (2 MB
// for a large picture) made each packer hold some 3.7 MB while the rows
// stream through it, and several paint side by side; with this one a packer
// holds about 1.8 MB, and the frames come out 1 to 4 % larger.
constexpr int kWindowLog = 18;
constexpr std::size_t kEntryBytes = 4 * 4 + 8;

void putU16(std::string& out, std::uint16_t v) {
    out += static_cast<char>(v & 0xff);
    out += static_cast<char>(v >> 8);
}
void putU32(std::string& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out += static_cast<char>((v >> (8 * i)) & 0xff);
}
void putU64(std::string& out, std::uint64_t v) {
    for (int i = 0; i < 8; ++i) out += static_cast<char>((v >> (8 * i)) & 0xff);
}
void putText(std::string& out, std::string_view text) {
    putU16(out, static_cast<std::uint16_t>(text.size()));
    out += text;
}

// Reads from the front of the bytes; every read says whether the bytes
// were there.
class Reader {
public:
    explicit Reader(std::string_view bytes) : rest_(bytes) {}
    std::size_t used(std::string_view all) const { return all.size() - rest_.size(); }
    bool take(std::size_t n, std::string_view& out) {
        if (rest_.size() < n) return false;
        out = rest_.substr(0, n);
        rest_.remove_prefix(n);
        return true;
    }
    template <class T>
    bool number(T& v) {
        std::string_view b;
        if (!take(sizeof(T), b)) return false;
        v = 0;
        for (std::size_t i = 0; i < sizeof(T); ++i)
            v = static_cast<T>(v | static_cast<T>(static_cast<T>(static_cast<unsigned char>(b[i])) << (8 * i)));
        return true;
    }
    bool text(std::string_view& out) {
        std::uint16_t n = 0;
        return number(n) && take(n, out);
    }
    std::string_view rest() const { return rest_; }

private:
    std::string_view rest_;
};

std::uint64_t mix(std::uint64_t h, std::uint64_t word) {
    h ^= word * 0x9E3779B97F4A7C15ULL;
    h = std::rotl(h, 29) * 0xBF58476D1CE4E5B9ULL;
    return h;
}

std::uint64_t byteChecksum(std::string_view bytes) {
    std::uint64_t h = 0x6A09E667F3BCC908ULL ^ bytes.size();
    for (char c : bytes) h = mix(h, static_cast<unsigned char>(c));
    return h;
}

std::size_t pixelsOf(int w, int h) { return static_cast<std::size_t>(w) * static_cast<std::size_t>(h); }

}  // namespace

const std::vector<Pic>& scaledSet() {
    static const std::vector<Pic> set{
        Pic::Img0,   Pic::b0,    Pic::b1,    Pic::b2,           Pic::b3,   Pic::b4,         Pic::b5,
        Pic::b6,     Pic::b7,    Pic::b8,    Pic::b9,           Pic::b10,  Pic::b11,        Pic::ImgS,
        Pic::ImgC,   Pic::ImgB,  Pic::IMGHV, Pic::Imgsmallblock, Pic::Imagenext, Pic::Imagesplat,
        Pic::imggameback, Pic::Imageback2, Pic::Imagehighscore, Pic::Imagehstor, Pic::Imageback,
        Pic::imghorror1, Pic::Imghorror2, Pic::imghorror3, Pic::imghorror4, Pic::imghorror5};
    return set;
}

int scaledWidth(Pic id, double s) { return ui::scaledLength(pictureInfo(id).width, s); }
int scaledHeight(Pic id, double s) { return ui::scaledLength(pictureInfo(id).height, s); }

namespace {

// pixelChecksum worked out over pixels that come a piece at a time (a
// piece may end inside a pixel): the same value as over all of them at once.
class PixelSum {
public:
    explicit PixelSum(std::size_t pixels) : h_(0xCBF29CE484222325ULL ^ pixels) {}
    void add(const ui::Rgb* px, std::size_t n) {
        // Two pixels a step, as the machine holds them in memory (the cache
        // is read by the program that wrote it; another byte order only misses).
        std::size_t i = 0;
        if (pending_ && n > 0) {
            h_ = mix(h_, static_cast<std::uint64_t>(*pending_) << 32 | px[0]);
            pending_.reset();
            i = 1;
        }
        for (; i + 1 < n; i += 2) h_ = mix(h_, static_cast<std::uint64_t>(px[i]) << 32 | px[i + 1]);
        if (i < n) pending_ = px[i];
    }
    // Whole pixels from the front of the bytes; what is left of a pixel
    // cut at the end waits for the next piece.
    void addBytes(const char* bytes, std::size_t n) {
        while (n > 0) {
            if (partBytes_ > 0 || n < sizeof(ui::Rgb)) {
                const std::size_t take = std::min(n, sizeof(ui::Rgb) - partBytes_);
                std::memcpy(part_ + partBytes_, bytes, take);
                partBytes_ += take;
                bytes += take;
                n -= take;
                if (partBytes_ < sizeof(ui::Rgb)) return;
                ui::Rgb px = 0;
                std::memcpy(&px, part_, sizeof px);
                add(&px, 1);
                partBytes_ = 0;
                continue;
            }
            ui::Rgb buffer[1024];
            const std::size_t whole = std::min(n / sizeof(ui::Rgb), std::size(buffer));
            std::memcpy(buffer, bytes, whole * sizeof(ui::Rgb));
            add(buffer, whole);
            bytes += whole * sizeof(ui::Rgb);
            n -= whole * sizeof(ui::Rgb);
        }
    }
    std::uint64_t value() const { return pending_ ? mix(h_, *pending_) : h_; }
    bool whole() const { return partBytes_ == 0; }

private:
    std::uint64_t h_;
    std::optional<ui::Rgb> pending_;
    char part_[sizeof(ui::Rgb)] = {};
    std::size_t partBytes_ = 0;
};

struct DStreamFree {
    void operator()(ZSTD_DStream* s) const { ZSTD_freeDStream(s); }
};

}  // namespace

std::uint64_t pixelChecksum(const std::vector<ui::Rgb>& pixels) {
    PixelSum sum(pixels.size());
    sum.add(pixels.data(), pixels.size());
    return sum.value();
}

bool frameHoldsPicture(std::string_view frame, const PackedPicture& p) {
    if (p.width <= 0 || p.height <= 0 || !frameFits(frame, p)) return false;
    const std::size_t bytes = pixelsOf(p.width, p.height) * sizeof(ui::Rgb);
    const std::unique_ptr<ZSTD_DStream, DStreamFree> stream(ZSTD_createDStream());
    if (!stream) return false;
    // A small buffer, used again and again: the picture is never in memory whole.
    std::vector<char> out(ZSTD_DStreamOutSize());
    ZSTD_inBuffer in{frame.data(), frame.size(), 0};
    PixelSum sum(pixelsOf(p.width, p.height));
    std::size_t got = 0;
    for (;;) {
        ZSTD_outBuffer o{out.data(), out.size(), 0};
        const std::size_t before = in.pos;
        const std::size_t r = ZSTD_decompressStream(stream.get(), &o, &in);
        if (ZSTD_isError(r)) return false;
        got += o.pos;
        if (got > bytes) return false;
        sum.addBytes(out.data(), o.pos);
        // 0: the frame is over. A step that neither took nor gave a byte
        // would never end: the frame is cut short.
        if (r == 0) break;
        if (o.pos == 0 && in.pos == before) return false;
    }
    return got == bytes && in.pos == in.size && sum.whole() && sum.value() == p.checksum;
}

struct PackingRows::Stream {
    struct Free {
        void operator()(ZSTD_CCtx* c) const { ZSTD_freeCCtx(c); }
    };
    std::unique_ptr<ZSTD_CCtx, Free> cctx;
    PixelSum sum{0};
    // The frame so far, in pieces as the packer gives them: one string
    // grown all along would set aside up to twice the frame, and once more
    // to fit it.
    std::vector<std::string> pieces;
    std::size_t bytes = 0;

    std::vector<char> out = std::vector<char>(ZSTD_CStreamOutSize());

    // Packs what `in` holds (all of it), ending the frame with `end`.
    void pack(ZSTD_inBuffer in, bool end) {
        for (;;) {
            ZSTD_outBuffer o{out.data(), out.size(), 0};
            const std::size_t left = ZSTD_compressStream2(cctx.get(), &o, &in, end ? ZSTD_e_end : ZSTD_e_continue);
            if (ZSTD_isError(left)) throw std::runtime_error(ZSTD_getErrorName(left));
            if (o.pos > 0) {
                pieces.emplace_back(out.data(), o.pos);
                bytes += o.pos;
            }
            // Ending: until all is out. Else until all is taken (what the
            // packer holds back comes out later).
            if (end ? left == 0 : in.pos == in.size && o.pos < o.size) return;
        }
    }
};

PackingRows::PackingRows(Pic id) { picture_.id = id; }
PackingRows::~PackingRows() = default;

void PackingRows::begin(int width, int height) {
    if (width < 0 || height < 0) throw std::invalid_argument("a picture of no size");
    picture_.width = width;
    picture_.height = height;
    picture_.checksum = 0;
    picture_.frame.reset();
    expected_ = pixelsOf(width, height);
    got_ = 0;
    stream_ = std::make_unique<Stream>();
    stream_->sum = PixelSum(expected_);
    stream_->cctx.reset(ZSTD_createCCtx());
    if (!stream_->cctx) throw std::bad_alloc();
    // The picture's size up front: the frame says it (a reader checks it
    // before it sets memory aside), and the packer sizes its window to it.
    if (ZSTD_isError(ZSTD_CCtx_setParameter(stream_->cctx.get(), ZSTD_c_compressionLevel, kLevel)) ||
        ZSTD_isError(ZSTD_CCtx_setParameter(stream_->cctx.get(), ZSTD_c_windowLog, kWindowLog)) ||
        ZSTD_isError(ZSTD_CCtx_setPledgedSrcSize(stream_->cctx.get(), expected_ * sizeof(ui::Rgb))))
        throw std::runtime_error("the packer cannot be set up");
}

void PackingRows::rows(std::span<const ui::Rgb> pixels) {
    if (!stream_ || got_ + pixels.size() > expected_) throw std::length_error("more rows than the picture has");
    got_ += pixels.size();
    stream_->sum.add(pixels.data(), pixels.size());
    stream_->pack({pixels.data(), pixels.size_bytes(), 0}, false);
}

PackedPicture PackingRows::take() {
    if (!stream_ || got_ != expected_) throw std::length_error("rows missing from the picture");
    stream_->pack({nullptr, 0, 0}, true);
    // The packer goes first, and each piece as soon as it is in the frame,
    // so that the frame is held about once, not twice.
    stream_->cctx.reset();
    std::string frame;
    frame.reserve(stream_->bytes);
    for (std::string& piece : stream_->pieces) {
        frame += piece;
        std::string().swap(piece);
    }
    picture_.checksum = stream_->sum.value();
    stream_.reset();
    picture_.frame = std::make_shared<const std::string>(std::move(frame));
    PackedPicture packed = std::move(picture_);
    picture_ = PackedPicture{};
    picture_.id = packed.id;
    return packed;
}

PackedPicture packPicture(Pic id, const ui::Bitmap& picture) {
    PackingRows packer(id);
    paint::sendRows(picture, packer);
    return packer.take();
}

std::optional<std::vector<ui::Rgb>> unpackPixels(const PackedPicture& p) {
    if (!p.frame || p.width <= 0 || p.height <= 0) return std::nullopt;
    const std::size_t bytes = pixelsOf(p.width, p.height) * sizeof(ui::Rgb);
    // The frame must say it holds exactly the picture's bytes before any
    // memory is set aside for them.
    if (ZSTD_getFrameContentSize(p.frame->data(), p.frame->size()) != bytes) return std::nullopt;
    std::vector<ui::Rgb> pixels(pixelsOf(p.width, p.height));
    const std::size_t n = ZSTD_decompress(pixels.data(), bytes, p.frame->data(), p.frame->size());
    if (ZSTD_isError(n) || n != bytes || pixelChecksum(pixels) != p.checksum) return std::nullopt;
    return pixels;
}

std::string cacheFileHeader(const CacheKey& key, const std::vector<CacheEntry>& set) {
    std::string out(kMagic);
    putText(out, key.version);
    putText(out, key.painters);
    putU64(out, std::bit_cast<std::uint64_t>(key.scale));
    putU32(out, static_cast<std::uint32_t>(set.size()));
    for (const CacheEntry& e : set) {
        putU32(out, static_cast<std::uint32_t>(e.picture.id));
        putU32(out, static_cast<std::uint32_t>(e.picture.width));
        putU32(out, static_cast<std::uint32_t>(e.picture.height));
        putU32(out, static_cast<std::uint32_t>(e.bytes));
        putU64(out, e.picture.checksum);
    }
    putU64(out, byteChecksum(out));
    return out;
}

std::string cacheFileBytes(const CacheKey& key, const std::vector<PackedPicture>& set) {
    std::vector<CacheEntry> entries;
    for (const PackedPicture& p : set) {
        CacheEntry e;
        e.picture = p;
        e.picture.frame.reset();
        e.bytes = p.frame ? p.frame->size() : 0;
        entries.push_back(std::move(e));
    }
    std::string out = cacheFileHeader(key, entries);
    for (const PackedPicture& p : set)
        if (p.frame) out += *p.frame;
    return out;
}

std::size_t largestCacheFile(const CacheKey& key) {
    std::size_t n = kMagic.size() + 2 + key.version.size() + 2 + key.painters.size() + 8 + 4 + 8;
    for (Pic id : scaledSet())
        n += kEntryBytes + ZSTD_compressBound(pixelsOf(scaledWidth(id, key.scale), scaledHeight(id, key.scale)) *
                                              sizeof(ui::Rgb));
    return n;
}

std::size_t cacheHeaderBytes(const CacheKey& key) {
    return kMagic.size() + 2 + key.version.size() + 2 + key.painters.size() + 8 + 4 +
           scaledSet().size() * kEntryBytes + 8;
}

std::optional<std::vector<CacheEntry>> readCacheHeader(std::string_view header, std::size_t fileBytes,
                                                       const CacheKey& key) {
    if (fileBytes > largestCacheFile(key) || header.size() != cacheHeaderBytes(key) || fileBytes < header.size())
        return std::nullopt;
    Reader r(header);
    std::string_view magic, version, painters;
    std::uint64_t scaleBits = 0;
    std::uint32_t count = 0;
    if (!r.take(kMagic.size(), magic) || magic != kMagic) return std::nullopt;
    if (!r.text(version) || version != key.version) return std::nullopt;
    if (!r.text(painters) || painters != key.painters) return std::nullopt;
    if (!r.number(scaleBits) || scaleBits != std::bit_cast<std::uint64_t>(key.scale)) return std::nullopt;
    const std::vector<Pic>& set = scaledSet();
    if (!r.number(count) || count != set.size()) return std::nullopt;
    std::vector<CacheEntry> entries;
    std::size_t offset = header.size();
    for (Pic id : set) {
        std::uint32_t fileId = 0, w = 0, h = 0, n = 0;
        std::uint64_t sum = 0;
        if (!r.number(fileId) || !r.number(w) || !r.number(h) || !r.number(n) || !r.number(sum)) return std::nullopt;
        if (fileId != static_cast<std::uint32_t>(id)) return std::nullopt;
        const int sw = scaledWidth(id, key.scale), sh = scaledHeight(id, key.scale);
        if (w != static_cast<std::uint32_t>(sw) || h != static_cast<std::uint32_t>(sh)) return std::nullopt;
        // Every frame lies inside the file, the last one ending with it.
        if (n > fileBytes - offset) return std::nullopt;
        CacheEntry e;
        e.picture.id = id;
        e.picture.width = sw;
        e.picture.height = sh;
        e.picture.checksum = sum;
        e.offset = offset;
        e.bytes = n;
        offset += n;
        entries.push_back(std::move(e));
    }
    const std::size_t used = r.used(header);
    std::uint64_t headerSum = 0;
    if (!r.number(headerSum) || headerSum != byteChecksum(header.substr(0, used))) return std::nullopt;
    if (offset != fileBytes) return std::nullopt;
    return entries;
}

bool frameFits(std::string_view frame, const PackedPicture& p) {
    const unsigned long long content = ZSTD_getFrameContentSize(frame.data(), frame.size());
    if (content != pixelsOf(p.width, p.height) * sizeof(ui::Rgb)) return false;
    return ZSTD_findFrameCompressedSize(frame.data(), frame.size()) == frame.size();
}

std::optional<std::vector<PackedPicture>> readCacheFile(std::string_view bytes, const CacheKey& key) {
    if (bytes.size() > largestCacheFile(key)) return std::nullopt;
    auto entries = readCacheHeader(bytes.substr(0, std::min(bytes.size(), cacheHeaderBytes(key))), bytes.size(), key);
    if (!entries) return std::nullopt;
    std::vector<PackedPicture> pictures;
    for (CacheEntry& e : *entries) {
        const std::string_view frame = bytes.substr(e.offset, e.bytes);
        if (!frameFits(frame, e.picture)) return std::nullopt;
        e.picture.frame = std::make_shared<const std::string>(frame);
        pictures.push_back(std::move(e.picture));
    }
    return pictures;
}

std::string cacheFileName(const CacheKey& key) {
    // Only the letters of a safe name: the version and the key come from
    // the build, but a name is no place for a slash.
    const auto safe = [](std::string_view s) {
        std::string out;
        for (char c : s)
            out += (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '.' ? c : '_';
        return out;
    };
    char scale[32];
    std::snprintf(scale, sizeof scale, "%.6f", key.scale);
    return "pictures-" + safe(key.version) + "-" + safe(key.painters) + "-x" + scale + ".cache";
}

}  // namespace assets
