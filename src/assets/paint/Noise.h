// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#pragma once
// Deterministic randomness for painting: the same seed paints the same picture.

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>

namespace paint {

// Integer hash of a lattice point, the root of all noise here.
constexpr std::uint32_t hash(std::int32_t x, std::int32_t y, std::uint32_t seed) {
    std::uint32_t h = seed * 0x9E3779B9u;
    h ^= static_cast<std::uint32_t>(x) * 0x85EBCA6Bu;
    h = (h << 13) | (h >> 19);
    h ^= static_cast<std::uint32_t>(y) * 0xC2B2AE35u;
    h ^= h >> 16;
    h *= 0x7FEB352Du;
    h ^= h >> 15;
    h *= 0x846CA68Bu;
    h ^= h >> 16;
    return h;
}

// 0 … 1 for a lattice point.
constexpr float hash01(std::int32_t x, std::int32_t y, std::uint32_t seed) {
    return static_cast<float>(hash(x, y, seed) >> 8) * (1.0f / 16777216.0f);
}

// Smooth value noise and its fractal sums, all in 0 … 1.
class Noise {
public:
    explicit Noise(std::uint32_t seed) : seed_(seed) {}

    // (value, fbm and ridged are defined below, in this header, so that the
    // painters' per-pixel loops inline them.)
    float value(float x, float y) const;
    // Sum of octaves, each twice as fine and half as strong as the one before.
    float fbm(float x, float y, int octaves) const;
    // Like fbm, with creases where the noise crosses its middle (veins, cracks).
    float ridged(float x, float y, int octaves) const;

    // The corner values of the lattice cell a noise was last sampled in.
    // Neighbouring pixels mostly fall in the same cell, so a loop along a
    // row keeps one per octave and the corners' hashes are worked out once
    // per cell instead of once per pixel. The values are the same as
    // without it, bit for bit.
    struct Corners {
        std::int32_t ix = 0, iy = 0;
        bool known = false;
        float a = 0, b = 0, c = 0, d = 0;
    };
    // value, fbm and ridged through the corners kept in near (one per octave).
    float value(float x, float y, Corners& near) const;
    template <std::size_t N>
    float fbm(float x, float y, std::array<Corners, N>& near) const;
    template <std::size_t N>
    float ridged(float x, float y, std::array<Corners, N>& near) const;
    // Distance to the nearest of one random point per cell, with that point's id.
    struct Cell {
        float distance;  // to the nearest point, in cells
        float edge;      // second nearest minus nearest: near 0 on a border between cells
        std::uint32_t id;
    };
    Cell cells(float x, float y) const;

private:
    Corners cornersOf(std::int32_t ix, std::int32_t iy) const {
        return {ix, iy, true, hash01(ix, iy, seed_), hash01(ix + 1, iy, seed_), hash01(ix, iy + 1, seed_),
                hash01(ix + 1, iy + 1, seed_)};
    }
    // The octaves of fbm and ridged, octave(i, noise, x, y) sampling one.
    template <class Octave>
    float fbmOf(float x, float y, int octaves, Octave&& octave) const;
    template <class Octave>
    float ridgedOf(float x, float y, int octaves, Octave&& octave) const;

    std::uint32_t seed_;
};

namespace noise_detail {

inline float fade(float t) { return t * t * t * (t * (t * 6.0f - 15.0f) + 10.0f); }

// The lattice cell below x and its corner, as std::floor gives it but
// without the library call the compiler cannot inline for floats. The same
// value for every x the noise is sampled at (well inside the range of
// int32); only floor(-0) comes out +0, which changes no noise value.
inline float cellBelow(float x, std::int32_t& i) {
    i = static_cast<std::int32_t>(x);
    if (static_cast<float>(i) > x) --i;
    return static_cast<float>(i);
}

}  // namespace noise_detail

// static_cast<int>(std::floor(x)) for x well inside the range of int32,
// inlined.
inline std::int32_t floorToInt(float x) {
    std::int32_t i = 0;
    noise_detail::cellBelow(x, i);
    return i;
}

namespace noise_detail {

inline float blendCorners(const Noise::Corners& k, float tx, float ty) {
    const float top = k.a + (k.b - k.a) * tx, bottom = k.c + (k.d - k.c) * tx;
    return top + (bottom - top) * ty;
}

}  // namespace noise_detail

inline float Noise::value(float x, float y) const {
    std::int32_t ix = 0, iy = 0;
    const float fx = noise_detail::cellBelow(x, ix), fy = noise_detail::cellBelow(y, iy);
    return noise_detail::blendCorners(cornersOf(ix, iy), noise_detail::fade(x - fx), noise_detail::fade(y - fy));
}

[[gnu::always_inline]] inline float Noise::value(float x, float y, Corners& near) const {
    std::int32_t ix = 0, iy = 0;
    const float fx = noise_detail::cellBelow(x, ix), fy = noise_detail::cellBelow(y, iy);
    if (!near.known || near.ix != ix || near.iy != iy) near = cornersOf(ix, iy);
    return noise_detail::blendCorners(near, noise_detail::fade(x - fx), noise_detail::fade(y - fy));
}

template <class Octave>
float Noise::fbmOf(float x, float y, int octaves, Octave&& octave) const {
    float sum = 0, amp = 0.5f, norm = 0;
    for (int i = 0; i < octaves; ++i) {
        // Each octave is shifted so that the lattices do not line up.
        sum += amp * octave(i, Noise(seed_ + static_cast<std::uint32_t>(i) * 101u), x + 17.3f * static_cast<float>(i),
                            y - 9.1f * static_cast<float>(i));
        norm += amp;
        amp *= 0.5f;
        x *= 2.0f;
        y *= 2.0f;
    }
    return sum / norm;
}

template <class Octave>
float Noise::ridgedOf(float x, float y, int octaves, Octave&& octave) const {
    float sum = 0, amp = 0.5f, norm = 0;
    for (int i = 0; i < octaves; ++i) {
        const float n = octave(i, Noise(seed_ + static_cast<std::uint32_t>(i) * 131u), x, y);
        const float r = 1.0f - std::abs(2.0f * n - 1.0f);
        sum += amp * r * r;
        norm += amp;
        amp *= 0.5f;
        x *= 2.0f;
        y *= 2.0f;
    }
    return sum / norm;
}

inline float Noise::fbm(float x, float y, int octaves) const {
    return fbmOf(x, y, octaves, [](int, const Noise& n, float u, float v) { return n.value(u, v); });
}

inline float Noise::ridged(float x, float y, int octaves) const {
    return ridgedOf(x, y, octaves, [](int, const Noise& n, float u, float v) { return n.value(u, v); });
}

template <std::size_t N>
float Noise::fbm(float x, float y, std::array<Corners, N>& near) const {
    return fbmOf(x, y, static_cast<int>(N), [&](int i, const Noise& n, float u, float v) {
        return n.value(u, v, near[static_cast<std::size_t>(i)]);
    });
}

template <std::size_t N>
float Noise::ridged(float x, float y, std::array<Corners, N>& near) const {
    return ridgedOf(x, y, static_cast<int>(N), [&](int i, const Noise& n, float u, float v) {
        return n.value(u, v, near[static_cast<std::size_t>(i)]);
    });
}

// A small, fast sequence of random numbers (SplitMix64).
class Rng {
public:
    explicit Rng(std::uint64_t seed) : state_(seed) {}
    std::uint64_t next() {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // Uniform in [lo, hi).
    float uniform(float lo, float hi) {
        return lo + (hi - lo) * static_cast<float>(next() >> 40) * (1.0f / 16777216.0f);
    }
    // Uniform in lo … hi - 1.
    int below(int lo, int hi) { return lo + static_cast<int>(next() % static_cast<std::uint64_t>(hi - lo)); }

private:
    std::uint64_t state_;
};

}  // namespace paint
