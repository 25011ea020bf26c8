// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#pragma once
// Deterministic randomness for painting: the same seed paints the same picture.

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

    float value(float x, float y) const;
    // Sum of octaves, each twice as fine and half as strong as the one before.
    float fbm(float x, float y, int octaves) const;
    // Like fbm, with creases where the noise crosses its middle (veins, cracks).
    float ridged(float x, float y, int octaves) const;
    // Distance to the nearest of one random point per cell, with that point's id.
    struct Cell {
        float distance;  // to the nearest point, in cells
        float edge;      // second nearest minus nearest: near 0 on a border between cells
        std::uint32_t id;
    };
    Cell cells(float x, float y) const;

private:
    std::uint32_t seed_;
};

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
