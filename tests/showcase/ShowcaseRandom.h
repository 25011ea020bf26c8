// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#pragma once
// Draws that bring on one sight of the game for a screenshot: a board with
// every kind of block, a lightning flash that reveals the face, or one
// chosen scare effect. Every range n answers from its own count of draws, so
// timing cannot mix up the sights.

#include <cstddef>
#include <map>
#include <string>

#include "scene/Random.h"

namespace showcase {

class ShowcaseRandom final : public scene::Random {
public:
    // sight: "blocks", "lightning-face", or "scare-1" … "scare-6".
    explicit ShowcaseRandom(std::string sight) : sight_(std::move(sight)) {}

protected:
    int next(int n) override {
        const std::size_t i = count_[n]++;
        switch (n) {
        case 10:  // rubble looks, a gap now and then so that no row is full;
                  // then no extra cloud pieces
            return i < 88 ? (i % 7 == 6 ? 8 : static_cast<int>(i % 8)) : 2;
        case 20:  // rubble kinds: plain, stone, chequered, ball in turn
            return static_cast<int>(i % 4);
        case 11:  // the next shapes run through the catalogue
            return static_cast<int>(i % 11);
        case 30:
            if (sight_ == "lightning-face") {
                // A flash, then the face rather than white: 1 and 20 in turn
                // (the piece lottery draws from this range too).
                last30_ = last30_ == 1 ? 20 : 1;
                return last30_;
            }
            return i % 3 == 0 ? 4 : 0;  // every third piece block wanders; no lightning
        case 6:
            if (sight_.rfind("scare-", 0) == 0) return std::stoi(sight_.substr(6)) - 1;
            return 0;
        case 2:  // scare pictures at the far edge
        case 3:
        case 5:  // no wandering steps
        case 15:
        case 80:
            return 0;
        default:  // positions along the free axis: the middle
            return n / 2;
        }
    }

private:
    std::string sight_;
    std::map<int, std::size_t> count_;
    int last30_ = 0;
};

}  // namespace showcase
