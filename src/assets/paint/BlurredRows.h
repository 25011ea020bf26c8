// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#pragma once
// A grid blurred as its rows are painted, top to bottom: only the rows the
// blur still reaches are held, never the whole grid, and every blurred row
// is the very row blur() (Blur.h) makes of the whole grid. A picture that is
// painted a band at a time can so take in a glow of itself, or of a large
// mask, without holding all of either.

#include <algorithm>
#include <array>
#include <cassert>
#include <cstddef>
#include <deque>
#include <functional>
#include <utility>
#include <vector>

#include "assets/paint/BoxRow.h"
#include "assets/paint/Image.h"

namespace paint {

// The rows of a grid, painted a chunk (a band, Grid::band) at a time, top to
// bottom, and let go once they are passed.
template <class T>
class RowChunks {
public:
    void add(Grid<T>&& chunk) { chunks_.push_back(std::move(chunk)); }
    // The row after the last painted.
    int end() const { return chunks_.empty() ? dropped_ : chunks_.back().bottom(); }
    // Row y, held.
    T* row(int y) {
        for (Grid<T>& c : chunks_)
            if (y >= c.top() && y < c.bottom()) return &c.at(0, y);
        assert(false && "the row is not held");
        return nullptr;
    }
    // Lets go of every chunk wholly above row y.
    void dropBelow(int y) {
        while (!chunks_.empty() && chunks_.front().bottom() <= y) {
            dropped_ = chunks_.front().bottom();
            chunks_.pop_front();
        }
    }

private:
    std::deque<Grid<T>> chunks_;
    int dropped_ = 0;
};

template <class T>
class BlurredRows {
public:
    // Paints the rows a band holds of the grid to be blurred (the band is
    // filled with T{} before).
    using Paint = std::function<void(Grid<T>&)>;

    // The grid Grid::scaled(w, h, s) blurred by radius (scene units, as
    // blur's), its rows painted by paint `chunk` rows at a time as the blur
    // comes to need them.
    BlurredRows(int w, int h, double s, int radius, int chunk, Paint paint)
        : shape_(Grid<T>::band(w, h, s, 0, 0)), chunk_(std::max(chunk, 1)), paint_(std::move(paint)) {
        const int r = boxReach(shape_, radius);
        if (r > 0)
            for (Stage& st : stages_) st.reset(shape_.width(), r);
    }

    int width() const { return shape_.width(); }
    int height() const { return shape_.height(); }

    // Row y as painted, before the blur. Rows are asked for top to bottom:
    // rows above the last one asked for (here or in blurred) are let go.
    const T* source(int y) {
        const T* row = painted(y);
        painted_.dropBelow(y);
        return row;
    }

    // Row y as painted, letting go of nothing: for a row below the last one
    // asked for, which the blur has not come to yet (a smear of the grid
    // some rows above itself).
    const T* ahead(int y) { return painted(y); }

    // Row y blurred, y no higher than the last row asked for; valid until
    // the next call.
    const T* blurred(int y) {
        if (stages_[0].r == 0) return source(y);
        Stage& last = stages_.back();
        assert(y >= last.emitted - 1);
        while (last.emitted <= y) next(stages_.size() - 1);
        painted_.dropBelow(y);
        return last.out.data();
    }

private:
    // One box pass along the rows, then one down the columns, as blur()
    // makes them. The column pass walks a running sum down every column
    // exactly as blur's does (the same additions in the same order, so the
    // same rounding), holding the 2r + 2 rows that the sum's next step reads.
    struct Stage {
        int r = 0, w = 0;
        float inv = 1;
        std::vector<T> ring, sum, out, padded;
        int received = 0, emitted = 0;
        void reset(int width, int reach) {
            r = reach;
            w = width;
            inv = 1.0f / static_cast<float>(2 * r + 1);
            const auto n = static_cast<std::size_t>(width);
            ring.assign(n * static_cast<std::size_t>(2 * r + 2), T{});
            sum.assign(n, T{});
            out.assign(n, T{});
        }
        T* held(int j) { return &ring[static_cast<std::size_t>(j % (2 * r + 2)) * static_cast<std::size_t>(w)]; }
    };

    const T* painted(int y) {
        while (painted_.end() <= y) {
            Grid<T> band = Grid<T>::band(shape_.sceneWidth(), shape_.sceneHeight(), shape_.exactScale(),
                                         painted_.end(), chunk_);
            paint_(band);
            painted_.add(std::move(band));
        }
        return painted_.row(y);
    }

    // The row of the stage before k (or the painted grid's) after received.
    const T* upstream(std::size_t k, int j) {
        if (k == 0) return painted(j);
        next(k - 1);
        return stages_[k - 1].out.data();
    }

    void next(std::size_t k) {
        Stage& st = stages_[k];
        const int n = shape_.height(), r = st.r, w = st.w;
        const auto fetch = [&](int j) {
            while (st.received <= j) {
                const T* from = upstream(k, st.received);
                T* to = st.held(st.received);
                std::copy(from, from + w, to);
                boxRow(to, w, r, st.padded);
                ++st.received;
            }
        };
        const auto clampRow = [n](int i) { return i < 0 ? 0 : (i >= n ? n - 1 : i); };
        const int e = st.emitted;
        if (e == 0) {
            fetch(std::min(r, n - 1));
            std::fill(st.sum.begin(), st.sum.end(), T{});
            for (int i = -r; i <= r; ++i) {
                const T* row = st.held(clampRow(i));
                for (int c = 0; c < w; ++c) st.sum[static_cast<std::size_t>(c)] = st.sum[static_cast<std::size_t>(c)] + row[c];
            }
        } else {
            // The step blur takes after the row before: on by one row.
            const int ahead = clampRow(e + r), behind = clampRow(e - 1 - r);
            fetch(ahead);
            const T* a = st.held(ahead);
            const T* b = st.held(behind);
            for (int c = 0; c < w; ++c) {
                T& s = st.sum[static_cast<std::size_t>(c)];
                s = s + a[c] - b[c];
            }
        }
        for (int c = 0; c < w; ++c) st.out[static_cast<std::size_t>(c)] = st.sum[static_cast<std::size_t>(c)] * st.inv;
        ++st.emitted;
    }

    Grid<T> shape_;  // holds no rows: the grid's size and scale
    int chunk_;
    Paint paint_;
    RowChunks<T> painted_;
    std::array<Stage, 3> stages_{};
};

// A blurred mask placed with its top-left corner at ox, oy (scene units) in
// a picture painted a band at a time, its rows worked out as the bands go
// down: reach(top, bottom) works out and holds the rows that land on the
// picture's rows top … bottom - 1 (below those of the band before), and
// stamp and glow lay them, as stamp and glow (Image.h) lay the mask blurred
// whole, over any of those rows: over the parts of a band from several
// threads at once.
class PlacedBlur {
public:
    PlacedBlur(BlurredRows<float> rows, const Mask& like, int ox, int oy)
        : rows_(std::move(rows)), like_(Mask::band(like.sceneWidth(), like.sceneHeight(), like.exactScale(), 0, 0)),
          ox_(ox), oy_(oy) {}
    void reach(int top, int bottom) {
        // The mask's rows top - oy … bottom - oy - 1, those of them it has.
        const int oy = like_.toPixels(oy_);
        const int first = std::max(top - oy, 0), end = std::min(bottom - oy, like_.height());
        held_ = Mask::band(like_.sceneWidth(), like_.sceneHeight(), like_.exactScale(), first, std::max(end - first, 0));
        for (int y = held_.top(); y < held_.bottom(); ++y) std::copy_n(rows_.blurred(y), held_.width(), &held_.at(0, y));
    }
    void stamp(Image& img, Color c, float opacity = 1.0f) const { paint::stamp(img, held_, ox_, oy_, c, opacity); }
    void glow(Image& img, Color c, float strength = 1.0f) const { paint::glow(img, held_, ox_, oy_, c, strength); }

private:
    BlurredRows<float> rows_;
    Mask like_;  // holds no rows: the mask's size and scale
    int ox_, oy_;
    Mask held_;
};

// The rows band holds of a picture glowing with its own light (the bloom
// of Blur.h, a band at a time): each row as painted plus strength times it
// blurred. Bands are laid top to bottom.
inline void bloomRows(Image& band, BlurredRows<Color>& rows, float strength) {
    for (int y = band.top(); y < band.bottom(); ++y) {
        const Color* glow = rows.blurred(y);
        const Color* painted = rows.source(y);
        Color* row = &band.at(0, y);
        for (int x = 0; x < band.width(); ++x) row[x] = painted[x] + glow[x] * strength;
    }
}

}  // namespace paint
