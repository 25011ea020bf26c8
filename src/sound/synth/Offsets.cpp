// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#include "sound/synth/Offsets.h"

#include <algorithm>
#include <cmath>

#include "sound/synth/Loudness.h"

namespace sound::synth {
namespace {

// Lays cues out on a common timeline, sums them, and searches for the offset between two groups at
// which their mix peaks highest. Placed spans count frames and end just before `until`, while
// indices into a mix count interleaved samples, two to a frame. The search works from cheap bounds
// to exact sums, and leaves the costly true-peak measurement to the last few candidates.
constexpr int kRate = 44100;

std::size_t framesOf(Cue c, const PlayedCue& played) { return played(c).size() / 2; }

}  // namespace

std::vector<Placed> placeGroup(const CueGroup& g, const PlayedCue& played) {
    std::vector<Placed> out;
    for (int k = 0; k < g.count; ++k) {
        const Cue c = g.cues[static_cast<std::size_t>(k)];
        out.push_back({c, 0, framesOf(c, played)});
    }
    return out;
}

// A cue of 1,000 frames started again at 300 is cut there and placed anew: spans 0 to 300 and 300
// to 1,300. One that has ended by the offset keeps its whole span.
std::vector<Placed> placeInTurn(const CueSequence& s, std::size_t offset, const PlayedCue& played) {
    std::vector<Placed> out = placeGroup(s.first, played);
    for (int k = 0; k < s.then.count; ++k) {
        const Cue c = s.then.cues[static_cast<std::size_t>(k)];
        auto earlier = std::find_if(out.begin(), out.end(), [c](const Placed& p) { return p.cue == c; });
        if (earlier != out.end() && offset < earlier->until) {
            if (c == kGoesOnWhenPlayedAgain) continue;  // still playing: it goes on
            // Must come before the push_back, which may move the elements and leave `earlier`
            // dangling.
            earlier->until = offset;
        }
        out.push_back({c, offset, offset + framesOf(c, played)});
    }
    return out;
}

std::vector<float> mixOf(std::span<const Placed> placed, const PlayedCue& played) {
    std::size_t end = 0;
    for (const Placed& p : placed) end = std::max(end, p.until);
    std::vector<float> mix(2 * end, 0.0f);
    for (const Placed& p : placed) {
        const auto& s = played(p.cue);
        for (std::size_t i = 2 * p.from; i < 2 * p.until; ++i) mix[i] += s[i - 2 * p.from];
    }
    return mix;
}

// Values are turned by the sign of the mix, so a part that feeds the peak is positive and one that
// works against it negative: a mix of -0.9 made of -1.1 and 0.2 gives 1.1 and -0.2. The frame
// returned counts from the cue's own start. `placed` must not be empty; if no cue covers the
// index, the value stays at minus infinity.
Contribution largestPartAt(std::span<const Placed> placed, const PlayedCue& played, const std::vector<float>& mix,
                           std::size_t index) {
    Contribution best{placed.front().cue, -HUGE_VALF, 0};
    const float sign = mix[index] < 0 ? -1.0f : 1.0f;
    for (const Placed& p : placed) {
        if (index < 2 * p.from || index >= 2 * p.until) continue;
        const float v = played(p.cue)[index - 2 * p.from] * sign;
        if (v > best.value) best = {p.cue, v, (index - 2 * p.from) / 2};
    }
    return best;
}

double truePeakNear(const std::vector<float>& mix) {
    std::size_t at = 0;
    for (std::size_t i = 0; i < mix.size(); ++i) {
        if (std::fabs(mix[i]) > std::fabs(mix[at])) at = i;
    }
    // A tenth of a second each side of the highest sample: the true peak is
    // within a fraction of a decibel of a sample, so it lies there.
    constexpr std::size_t kAround = 2 * kRate / 10;
    // Rounded down to an even index so the excerpt starts on a left sample; from an odd one the
    // channels would be paired across frames.
    const std::size_t from = at > kAround ? (at - kAround) & ~std::size_t{1} : 0;
    const std::size_t to = std::min(mix.size(), at + kAround);
    return measureLoudness(std::span(mix).subspan(from, to - from), kRate).truePeak;
}

WorstOffset worstOffset(const CueSequence& s, const PlayedCue& played) {
    // Offsets are whole blocks of kOffsetStepMs. A bound first: the sum of
    // the members' highest samples in each block, for every offset; then
    // the sample peak of the offsets whose bound could beat the best found,
    // highest bound first; then the true peak of the few highest.
    constexpr std::size_t kBlock = static_cast<std::size_t>(kRate) * kOffsetStepMs / 1000;
    std::vector<std::vector<float>> blocks(static_cast<std::size_t>(scene::CueCount));
    // Filled at first use and kept, since each offset needs the same block peaks. The extra block
    // means even an empty sound gets an entry, so an empty vector can only mean not yet computed.
    auto blocksOf = [&](Cue c) -> const std::vector<float>& {
        auto& b = blocks[static_cast<std::size_t>(scene::cueNumber(c))];
        if (b.empty()) {
            const auto& x = played(c);
            b.assign(x.size() / 2 / kBlock + 1, 0.0f);
            for (std::size_t i = 0; i < x.size(); ++i) b[i / 2 / kBlock] = std::max(b[i / 2 / kBlock], std::fabs(x[i]));
        }
        return b;
    };
    struct Tried {
        int ms;
        float bound;
        float peak;
        std::size_t at;
    };
    // Offsets are whole blocks, so a cue's own blocks line up with those of the timeline. Peaks of
    // 0.6 and 0.5 in one block give a bound of 1.1, which the mix there cannot pass, whatever the
    // signs. A block cut short by `until` counts in full, which keeps the bound on the high side.
    auto boundsAt = [&](const std::vector<Placed>& placed) {
        std::size_t end = 0;
        for (const Placed& p : placed) end = std::max(end, p.until / kBlock + 1);
        std::vector<float> bound(end, 0.0f);
        for (const Placed& p : placed) {
            const auto& b = blocksOf(p.cue);
            const std::size_t first = p.from / kBlock;
            const std::size_t last = std::min(end, (p.until + kBlock - 1) / kBlock);
            for (std::size_t j = first; j < last && j - first < b.size(); ++j) bound[j] += b[j - first];
        }
        return bound;
    };
    auto placedAt = [&](int ms) { return placeInTurn(s, static_cast<std::size_t>(ms / kOffsetStepMs) * kBlock, played); };
    std::vector<Tried> tried;
    for (int ms = 0; ms <= kLongestOffsetMs; ms += kOffsetStepMs) {
        const auto bound = boundsAt(placedAt(ms));
        tried.push_back({ms, *std::max_element(bound.begin(), bound.end()), 0.0f, 0});
    }
    std::sort(tried.begin(), tried.end(), [](const Tried& a, const Tried& b) { return a.bound > b.bound; });
    std::vector<Tried> exact;
    // The peak a candidate has to reach; zero until four are held, so none is ruled out before
    // then.
    auto fourth = [&] {
        if (exact.size() < 4) return 0.0f;
        float f = exact[0].peak;
        for (const Tried& e : exact) f = std::min(f, e.peak);
        return f;
    };
    for (Tried& t : tried) {
        // Bounds come in falling order, so once one is too low the rest are too.
        if (t.bound < fourth()) break;
        // Only the blocks that could hold a higher peak are summed.
        const auto placed = placedAt(t.ms);
        const auto bound = boundsAt(placed);
        for (std::size_t j = 0; j < bound.size(); ++j) {
            // With a fourth peak of 0.9, a block bounded by 0.7 is skipped. An offset's peak may
            // come out too low this way, but only when it is below the fourth and drops out
            // anyway.
            if (bound[j] < std::max(fourth(), t.peak)) continue;
            for (std::size_t i = 2 * j * kBlock; i < 2 * (j + 1) * kBlock; ++i) {
                float v = 0.0f;
                for (const Placed& p : placed) {
                    if (i >= 2 * p.from && i < 2 * p.until) v += played(p.cue)[i - 2 * p.from];
                }
                if (std::fabs(v) > t.peak) {
                    t.peak = std::fabs(v);
                    t.at = i;
                }
            }
        }
        exact.push_back(t);
        std::sort(exact.begin(), exact.end(), [](const Tried& a, const Tried& b) { return a.peak > b.peak; });
        if (exact.size() > 4) exact.pop_back();
    }
    // Sample peaks only approximate true peaks, so the order of the finalists can change here.
    WorstOffset worst;
    for (const Tried& t : exact) {
        const auto placed = placedAt(t.ms);
        const auto mix = mixOf(placed, played);
        const double peak = truePeakNear(mix);
        if (peak > worst.truePeak) worst = {t.ms, peak, placed};
    }
    return worst;
}

}  // namespace sound::synth
