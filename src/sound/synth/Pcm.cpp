// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#include "sound/synth/Pcm.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "ui/Error.h"

namespace sound::synth {
namespace {

// 8-bit samples get a little triangular dither, seeded by the name so each
// sound is reproducible, to keep quiet tails from turning into buzz.
void appendSample(SampleData& out, float v, int bits, Rng& rng) {
    // Input beyond full scale is clipped, not wrapped. At 16 bits the stored range is then -32767
    // to 32767, as both ends are scaled by the same 32767.
    const double x = std::clamp(static_cast<double>(v), -1.0, 1.0);
    if (bits == 8) {
        // Digital silence stays exact silence.
        double dither = 0.0;
        if (x != 0.0) {
            const double a = rng.uniform();  // two statements: a fixed draw order
            dither = a - rng.uniform();
        }
        // Unsigned samples centre on 128: 0.5 gives 191.5 before dither. Full scale already sits
        // at 255, so a positive dither can round to 256, and the clamp stops that from wrapping to
        // 0.
        const long q = std::lround(128.0 + x * 127.0 + dither);
        out.push_back(static_cast<std::uint8_t>(std::clamp(q, 0L, 255L)));
    } else {
        const auto q = static_cast<std::int16_t>(std::lround(x * 32767.0));
        // The bit pattern of a negative value survives the unsigned cast: -2 becomes 0xFFFE,
        // stored as FE, then FF, low byte first.
        const auto u = static_cast<std::uint16_t>(q);
        out.push_back(static_cast<std::uint8_t>(u & 0xFF));
        out.push_back(static_cast<std::uint8_t>(u >> 8));
    }
}

// FNV-1a over the bytes of the name. The cast to an unsigned byte keeps the hash the same whether
// char is signed or not.
std::uint32_t seedOf(std::string_view name) {
    std::uint32_t h = 2166136261u;
    for (char c : name) {
        h = (h ^ static_cast<std::uint8_t>(c)) * 16777619u;
    }
    return h;
}

SoundEntry entryFor(const SoundLayout& layout, int channels, SampleData data) {
    // appendSample treats any depth but 8 as 16-bit, so this check stops a sound with another
    // depth from becoming an entry.
    if (layout.bits != 8 && layout.bits != 16) {
        throw ui::Error("only 8-bit and 16-bit sounds are made");
    }
    SoundEntry e;
    e.setWave(WaveFormat::pcm(channels, layout.rate, layout.bits));
    e.setName(layout.name);
    e.Pan = layout.pan;
    e.Volume = layout.volume;
    e.DataSize = static_cast<std::int32_t>(data.size());
    e.Data = std::make_shared<SampleData>(std::move(data));
    return e;
}

}  // namespace

SoundEntry encodeMono(const SoundLayout& layout, const Samples& mono) {
    Rng rng(seedOf(layout.name));
    SampleData data;
    data.reserve(mono.size() * static_cast<std::size_t>(layout.bits / 8));
    for (float v : mono) {
        appendSample(data, v, layout.bits, rng);
    }
    return entryFor(layout, 1, std::move(data));
}

SoundEntry encodeStereo(const SoundLayout& layout, const Samples& left, const Samples& right) {
    Rng rng(seedOf(layout.name));
    const std::size_t n = std::max(left.size(), right.size());
    SampleData data;
    data.reserve(n * 2 * static_cast<std::size_t>(layout.bits / 8));
    for (std::size_t i = 0; i < n; ++i) {
        // Left before right in each frame. Both draw dither from one generator, so swapping the
        // calls would also change the dither at 8 bits.
        appendSample(data, i < left.size() ? left[i] : 0.0f, layout.bits, rng);
        appendSample(data, i < right.size() ? right[i] : 0.0f, layout.bits, rng);
    }
    return entryFor(layout, 2, std::move(data));
}

Draft draftMono(const SoundLayout& layout, Samples mono) {
    Draft d{std::string(layout.name), layout.rate, layout.bits, layout.pan, layout.volume, {}};
    d.channels.push_back(std::move(mono));
    return d;
}

Draft draftStereo(const SoundLayout& layout, Samples left, Samples right) {
    Draft d{std::string(layout.name), layout.rate, layout.bits, layout.pan, layout.volume, {}};
    const std::size_t n = std::max(left.size(), right.size());
    // Equal lengths let frames() read the first channel and speak for both.
    left.resize(n, 0.0f);
    right.resize(n, 0.0f);
    d.channels.push_back(std::move(left));
    d.channels.push_back(std::move(right));
    return d;
}

std::size_t Draft::frames() const {
    return channels.empty() ? 0 : channels.front().size();
}

void Draft::scale(double gain) {
    for (Samples& c : channels) {
        for (float& v : c) {
            v = static_cast<float>(v * gain);
        }
    }
}

SoundEntry encode(const Draft& draft) {
    // Any count but two is encoded from the first channel; a draft with no channels throws
    // std::out_of_range from at().
    if (draft.channels.size() == 2) {
        return encodeStereo(draft.layout(), draft.channels[0], draft.channels[1]);
    }
    return encodeMono(draft.layout(), draft.channels.at(0));
}

}  // namespace sound::synth
