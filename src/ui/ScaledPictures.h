// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#pragma once
// The pictures as the window shows them at a scale other than 1. Each
// picture of the scene is drawn at the size its rectangle takes in window
// pixels: the copy painted at that size when one has been offered (painted
// anew by the painters, or read from the cache), otherwise the 1x picture
// resampled by a good filter (Resample.h), made once and kept until the
// scale changes or the picture's pixels are dropped.
// Used by the thread that paints only. Pictures are known by their
// address: the scene's pictures live as long as the window.

#include <future>
#include <map>
#include <tuple>

#include "ui/Bitmap.h"
#include "ui/ScaledSize.h"

namespace ui {

class ScaledPictures {
public:
    // The picture to draw for `b` at w x h pixels: b itself at its own
    // size; the one offered for b at that size; else b resampled to it
    // (also once an offered copy that unpacks on demand gives no pixels).
    // `keyed`: b is drawn transparent, and its key colour keeps a crisp
    // edge in the resample (see resampleKeyed).
    const Bitmap& at(const Bitmap& b, int w, int h, bool keyed = false);
    // Starts resampling b to w x h on a thread of its own, for at() to hand
    // out (waiting for it if need be): a large picture the first frame
    // shows is made while the window opens. b's pixels stay until then.
    void prepare(const Bitmap& b, int w, int h, bool keyed = false);
    // The colour b leaves out when drawn transparent (its bottom-left
    // pixel), kept from the first time it is asked for, so that drawing a
    // scaled copy never needs b's own pixels again.
    Rgb keyColor(const Bitmap& b);
    // A copy of `of` painted at its own size (painted->width x height):
    // drawn from now on wherever `of` is drawn at that size.
    void offer(const Bitmap& of, Picture painted);
    // True when a copy painted at w x h was offered for `of`.
    bool painted(const Bitmap& of, int w, int h) const;
    // True when a copy of `of` at w x h is there or being made (prepare).
    bool holds(const Bitmap& of, int w, int h) const;
    // Lets go of every copy of another size than its picture takes at
    // scale s (use when the scale changed).
    void keepOnly(double s);
    // Lets go of every copy of `of`, painted or resampled (its own pixels
    // were dropped while it is hidden: its copies go too). A painted copy
    // that can unpack again (Bitmap::source) keeps its place and lets go of
    // its pixels only, to unpack when next drawn.
    void drop(const Bitmap& of);

    // The pixels the copies hold (for the figures).
    std::size_t bytes() const;

private:
    using Key = std::tuple<const Bitmap*, int, int>;
    using ResampledKey = std::tuple<const Bitmap*, int, int, bool>;
    std::map<Key, Picture> painted_;
    // Waits for the copies of `of` being made (of every picture: nullptr)
    // and keeps them with the others.
    void finishMaking(const Bitmap* of);

    std::map<ResampledKey, Bitmap> resampled_;
    std::map<ResampledKey, std::future<Bitmap>> making_;
    std::map<const Bitmap*, Rgb> keys_;
};

}  // namespace ui
