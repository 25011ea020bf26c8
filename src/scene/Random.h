// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#pragma once
// The one generator behind every random draw of the game: Random(n) gives a
// uniform integer in 0 .. n-1. A range of 0 or less gives 0 and draws nothing.

#include <cstdint>
#include <deque>
#include <stdexcept>
#include <string>

namespace scene {

class Random {
public:
    virtual ~Random() = default;
    int operator()(int n) { return n <= 0 ? 0 : draw(n); }
    // The game seeds its generator once, from the clock; scripts ignore it.
    virtual void seed(std::uint32_t) {}
    long long draws() const { return draws_; }

protected:
    virtual int next(int n) = 0;

private:
    int draw(int n) {
        ++draws_;
        return next(n);
    }
    long long draws_ = 0;
};

// The game's generator, seeded once: xoshiro256** with an unbiased
// multiply-and-shift range. A tick draws hundreds of numbers, so it must be
// cheap.
class RuntimeRandom : public Random {
public:
    RuntimeRandom() { seed(0); }
    void seed(std::uint32_t s) override {
        std::uint64_t x = s;
        for (auto& word : state_) {  // splitmix64 spreads the seed over the state
            x += 0x9E3779B97F4A7C15ull;
            std::uint64_t z = x;
            z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
            z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
            word = z ^ (z >> 31);
        }
    }

protected:
    int next(int n) override {
        const auto range = static_cast<std::uint32_t>(n);
        // Lemire's method: reject the few low products that would bias the result.
        std::uint64_t m = static_cast<std::uint64_t>(bits()) * range;
        if (static_cast<std::uint32_t>(m) < range) {
            const std::uint32_t threshold = (0u - range) % range;
            while (static_cast<std::uint32_t>(m) < threshold) m = static_cast<std::uint64_t>(bits()) * range;
        }
        return static_cast<int>(m >> 32);
    }

private:
    static std::uint64_t rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
    std::uint32_t bits() {
        const std::uint64_t result = rotl(state_[1] * 5, 7) * 9;
        const std::uint64_t t = state_[1] << 17;
        state_[2] ^= state_[0];
        state_[3] ^= state_[1];
        state_[1] ^= state_[2];
        state_[0] ^= state_[3];
        state_[2] ^= t;
        state_[3] = rotl(state_[3], 45);
        return static_cast<std::uint32_t>(result >> 32);
    }
    std::uint64_t state_[4]{};
};

// Tests: a scripted sequence of draws. Past its end it answers `fallback`
// when one is set and fails otherwise; a value outside 0 .. n-1 fails too.
class ScriptedRandom : public Random {
public:
    ScriptedRandom() = default;
    ScriptedRandom(std::initializer_list<int> values) : values_(values) {}
    void push(int v) { values_.push_back(v); }
    void push(std::initializer_list<int> vs) { values_.insert(values_.end(), vs); }
    void setFallback(int v) {
        fallback_ = v;
        hasFallback_ = true;
    }
    std::size_t remaining() const { return values_.size(); }

protected:
    int next(int n) override {
        int v;
        if (!values_.empty()) {
            v = values_.front();
            values_.pop_front();
        } else if (hasFallback_) {
            v = fallback_ < n ? fallback_ : n - 1;
        } else {
            throw std::logic_error("scripted random: no draw left for Random(" + std::to_string(n) + ")");
        }
        if (v < 0 || v >= n)
            throw std::logic_error("scripted random: " + std::to_string(v) + " is outside Random(" +
                                   std::to_string(n) + ")");
        return v;
    }

private:
    std::deque<int> values_;
    int fallback_ = 0;
    bool hasFallback_ = false;
};

}  // namespace scene
