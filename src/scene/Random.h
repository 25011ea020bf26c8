#pragma once
// The one generator behind every random draw of the game: Random(n) gives a
// uniform integer in 0 .. n-1. A range of 0 or less gives 0 and draws nothing.

#include <cstdint>
#include <deque>
#include <random>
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

// The game's generator, seeded once.
class RuntimeRandom : public Random {
public:
    void seed(std::uint32_t s) override { engine_.seed(s); }

protected:
    int next(int n) override { return std::uniform_int_distribution<int>(0, n - 1)(engine_); }

private:
    std::mt19937 engine_{0};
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
