// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#pragma once
// The draws of the play-through, the same whatever the timing. Every range
// n answers from its own count of draws, so the ambience (a few draws every
// 500 ms) and the scare effects cannot shift the draws of the board.
//
// The rubble: column 5 of the four bottom rows holds stones, the bottom row
// is stones but for a gap in column 12, and one plain block lies in row 26,
// column 7, where the opening cloud piece eats it:
//
//   row 24  .....S................
//   row 25  .....S................
//   row 26  .....S.P..............
//   row 27  SSSSSSSSSSSS.SSSSSSSSS
//
// No other cloud piece comes than those of the game's rules; the first
// ordinary piece is the single block of every game, the second a bar of
// five (it can turn), then single blocks to the end. Every block is plain,
// no lightning strikes, no wandering block moves, and the scare effects run
// through 1 … 5 in turn, never the full-window scare.

#include <array>
#include <cstddef>
#include <map>
#include <string_view>
#include <vector>

#include "scene/Random.h"

namespace e2e {

class PlaythroughRandom final : public scene::Random {
public:
    static constexpr std::array<std::string_view, 4> kRubble{
        ".....S................",
        ".....S................",
        ".....S.P..............",
        "SSSSSSSSSSSS.SSSSSSSSS",
    };

    PlaythroughRandom() {
        for (std::string_view row : kRubble)
            for (char c : row) {
                // Random(10) + 1 picks the look: 9 leaves the cell empty and
                // draws no kind; Random(20) = 1 makes a stone.
                rubbleLooks_.push_back(c == '.' ? 8 : c == 'P' ? 3 : 0);
                if (c != '.') rubbleKinds_.push_back(c == 'S' ? 1 : 0);
            }
    }

protected:
    int next(int n) override {
        const std::size_t i = count_[n]++;
        switch (n) {
        case 10:  // the rubble's looks, then the cloud draw of each spawn
            return i < rubbleLooks_.size() ? rubbleLooks_[i] : 2;
        case 20:  // the rubble's kinds
            return i < rubbleKinds_.size() ? rubbleKinds_[i] : 0;
        case 11:  // the shape after the next: a bar of five once, then single blocks
            return i == 0 ? 0 : 4;
        case 6:  // scare effects 1 … 5 in turn
            return static_cast<int>(i % 5);
        default:  // plain blocks, no lightning, no wandering, quiet ambience
            return 0;
        }
    }

private:
    std::map<int, std::size_t> count_;
    std::vector<int> rubbleLooks_;
    std::vector<int> rubbleKinds_;
};

}  // namespace e2e
