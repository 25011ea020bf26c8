// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#include "ui/ScaledPictures.h"

#include "ui/Resample.h"

namespace ui {

const Bitmap& ScaledPictures::at(const Bitmap& b, int w, int h, bool keyed) {
    if (w == b.width && h == b.height) return b;
    if (auto p = painted_.find(Key{&b, w, h}); p != painted_.end()) return *p->second;
    auto [it, made] = resampled_.try_emplace(ResampledKey{&b, w, h, keyed});
    if (made && w > 0 && h > 0 && !b.empty()) {
        it->second = keyed ? resampleKeyed(b, w, h, keyColor(b)) : resample(b, w, h);
        // A large picture that unpacks on demand is drawn from its copy
        // from now on: its own pixels need not stay.
        b.drop();
    }
    return it->second;
}

Rgb ScaledPictures::keyColor(const Bitmap& b) {
    auto [it, made] = keys_.try_emplace(&b, 0);
    if (made) {
        // A picture that unpacks on demand and was not unpacked is unpacked
        // for its key alone and lets go again: what is drawn is its copy.
        const bool wasUnpacked = !b.pixels.empty();
        it->second = b.keyColor();
        if (!wasUnpacked) b.drop();
    }
    return it->second;
}

void ScaledPictures::offer(const Bitmap& of, Picture painted) {
    if (!painted) return;
    const Key key{&of, painted->width, painted->height};
    resampled_.erase(ResampledKey{&of, painted->width, painted->height, false});
    resampled_.erase(ResampledKey{&of, painted->width, painted->height, true});
    painted_[key] = std::move(painted);
}

bool ScaledPictures::painted(const Bitmap& of, int w, int h) const { return painted_.contains(Key{&of, w, h}); }

void ScaledPictures::keepOnly(double s) {
    const auto other = [s](const Bitmap* b, int w, int h) {
        return w != scaledLength(b->width, s) || h != scaledLength(b->height, s);
    };
    std::erase_if(painted_, [&](const auto& e) {
        return other(std::get<0>(e.first), std::get<1>(e.first), std::get<2>(e.first));
    });
    std::erase_if(resampled_, [&](const auto& e) {
        return other(std::get<0>(e.first), std::get<1>(e.first), std::get<2>(e.first));
    });
}

void ScaledPictures::drop(const Bitmap& of) {
    // A painted copy that can unpack again (kept packed beside it) stays
    // and lets go of its pixels only; the others go.
    std::erase_if(painted_, [&](const auto& e) {
        if (std::get<0>(e.first) != &of) return false;
        e.second->drop();
        return !e.second->source;
    });
    std::erase_if(resampled_, [&](const auto& e) { return std::get<0>(e.first) == &of; });
}

std::size_t ScaledPictures::bytes() const {
    std::size_t n = 0;
    for (const auto& [k, p] : painted_) n += p->pixels.size() * sizeof(Rgb);
    for (const auto& [k, b] : resampled_) n += b.pixels.size() * sizeof(Rgb);
    return n;
}

}  // namespace ui
