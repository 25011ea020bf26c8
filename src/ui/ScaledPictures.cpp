// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#include "ui/ScaledPictures.h"

#include <algorithm>
#include <exception>
#include <system_error>
#include <utility>

#include "ui/Resample.h"

namespace ui {

const Bitmap& ScaledPictures::at(const Bitmap& b, int w, int h, bool keyed) {
    if (w == b.width && h == b.height) return b;
    if (auto p = painted_.find(Key{&b, w, h}); p != painted_.end()) {
        const Bitmap& copy = p->second->ready();
        if (copy.pixels.size() == static_cast<std::size_t>(w) * static_cast<std::size_t>(h)) return copy;
        // A copy whose pixels could not be had again (what it unpacks from
        // went bad): b resampled is drawn from now on.
        painted_.erase(p);
    }
    if (making_.contains(ResampledKey{&b, w, h, keyed})) {
        // Every copy of b under way is waited for before b's pixels go.
        finishMaking(&b);
        if (auto r = resampled_.find(ResampledKey{&b, w, h, keyed}); r != resampled_.end()) {
            b.drop();
            return r->second;
        }
    }
    auto [it, made] = resampled_.try_emplace(ResampledKey{&b, w, h, keyed});
    if (made && w > 0 && h > 0 && !b.empty()) {
        it->second = keyed ? resampleKeyed(b, w, h, keyColor(b)) : resample(b, w, h);
        // A large picture that unpacks on demand is drawn from its copy
        // from now on: its own pixels need not stay.
        b.drop();
    }
    return it->second;
}

void ScaledPictures::prepare(const Bitmap& b, int w, int h, bool keyed) {
    const ResampledKey key{&b, w, h, keyed};
    if (w <= 0 || h <= 0 || b.empty() || (w == b.width && h == b.height) || painted(b, w, h) ||
        resampled_.contains(key) || making_.contains(key))
        return;
    // Whatever the copy needs of b is read here, on this thread; b's pixels
    // are let go of only once the copy is done (at, drop, offer, keepOnly).
    b.ready();
    const Rgb colour = keyed ? keyColor(b) : 0;
    try {
        making_.emplace(key, std::async(std::launch::async, [&b, w, h, keyed, colour] {
                            return keyed ? resampleKeyed(b, w, h, colour) : resample(b, w, h);
                        }));
    } catch (const std::system_error&) {
        // No thread to spare: at() makes it when it is first drawn.
    }
}

void ScaledPictures::finishMaking(const Bitmap* of) {
    for (auto it = making_.begin(); it != making_.end();) {
        if (of && std::get<0>(it->first) != of) {
            ++it;
            continue;
        }
        const ResampledKey key = it->first;
        std::future<Bitmap> copy = std::move(it->second);
        it = making_.erase(it);
        try {
            resampled_[key] = copy.get();
        } catch (const std::exception&) {
            // Not kept: at() makes it anew if it is drawn.
        }
    }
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
    finishMaking(&of);
    const Key key{&of, painted->width, painted->height};
    resampled_.erase(ResampledKey{&of, painted->width, painted->height, false});
    resampled_.erase(ResampledKey{&of, painted->width, painted->height, true});
    painted_[key] = std::move(painted);
}

bool ScaledPictures::painted(const Bitmap& of, int w, int h) const { return painted_.contains(Key{&of, w, h}); }

bool ScaledPictures::holds(const Bitmap& of, int w, int h) const {
    const auto sized = [&](const auto& e) {
        return std::get<0>(e.first) == &of && std::get<1>(e.first) == w && std::get<2>(e.first) == h;
    };
    return painted(of, w, h) || std::any_of(resampled_.begin(), resampled_.end(), sized) ||
           std::any_of(making_.begin(), making_.end(), sized);
}

void ScaledPictures::keepOnly(double s) {
    finishMaking(nullptr);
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
    finishMaking(&of);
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
