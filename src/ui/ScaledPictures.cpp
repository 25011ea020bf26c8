// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#include "ui/ScaledPictures.h"

namespace ui {

const Bitmap& ScaledPictures::at(const Bitmap& b, int w, int h) {
    if (w == b.width && h == b.height) return b;
    const Key key{&b, w, h};
    if (auto p = painted_.find(key); p != painted_.end()) return *p->second;
    auto [it, made] = resampled_.try_emplace(key);
    if (made && w > 0 && h > 0 && !b.empty()) {
        // Nearest neighbour for now; the filtered resample replaces it.
        Bitmap out(w, h);
        b.ready();
        for (int y = 0; y < h; ++y) {
            const int sy = static_cast<int>(static_cast<long long>(y) * b.height / h);
            for (int x = 0; x < w; ++x)
                out.at(x, y) = b.at(static_cast<int>(static_cast<long long>(x) * b.width / w), sy);
        }
        it->second = std::move(out);
    }
    return it->second;
}

void ScaledPictures::offer(const Bitmap& of, Picture painted) {
    if (!painted) return;
    const Key key{&of, painted->width, painted->height};
    resampled_.erase(key);
    painted_[key] = std::move(painted);
}

bool ScaledPictures::painted(const Bitmap& of, int w, int h) const { return painted_.contains(Key{&of, w, h}); }

void ScaledPictures::keepOnly(double s) {
    const auto other = [s](const Key& k) {
        const Bitmap* b = std::get<0>(k);
        return std::get<1>(k) != scaledLength(b->width, s) || std::get<2>(k) != scaledLength(b->height, s);
    };
    std::erase_if(painted_, [&](const auto& e) { return other(e.first); });
    std::erase_if(resampled_, [&](const auto& e) { return other(e.first); });
}

}  // namespace ui
