// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

// Writes the play-through's sound library: each cue is a sine of its toneHz,
// 16-bit mono at 44100 Hz, with short fades so that starts and ends do not
// click at every pitch.
//
//   tone_library OUT.sdl

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <exception>
#include <memory>
#include <numbers>
#include <string>

#include "CueTones.h"
#include "sound/FileStream.h"
#include "sound/SoundTable.h"

namespace {

sound::SoundEntry tone(scene::Cue cue) {
    const auto frames = static_cast<std::size_t>(e2e::toneSeconds(cue) * e2e::kSampleRate);
    const auto fade = static_cast<std::size_t>(0.005 * e2e::kSampleRate);
    sound::SampleData data;
    data.reserve(frames * 2);
    for (std::size_t i = 0; i < frames; ++i) {
        const double t = static_cast<double>(i) / e2e::kSampleRate;
        const std::size_t edge = std::min(i, frames - 1 - i);
        const double ramp = edge < fade ? static_cast<double>(edge) / static_cast<double>(fade) : 1.0;
        const double v = e2e::kToneAmplitude * ramp * std::sin(2.0 * std::numbers::pi * e2e::toneHz(cue) * t);
        const auto q = static_cast<std::uint16_t>(static_cast<std::int16_t>(std::lround(v * 32767.0)));
        data.push_back(static_cast<std::uint8_t>(q & 0xFF));
        data.push_back(static_cast<std::uint8_t>(q >> 8));
    }
    sound::SoundEntry e;
    e.setWave(sound::WaveFormat::pcm(1, e2e::kSampleRate, 16));
    e.setName("Tone" + std::to_string(scene::cueNumber(cue)));
    e.Data = std::make_shared<sound::SampleData>(std::move(data));
    return e;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUT.sdl\n", argv[0]);
        return 2;
    }
    try {
        sound::SoundTable table;
        for (int n = 0; n < scene::CueCount; ++n) table.Add(tone(scene::cueAt(n)));
        sound::FileStream out(argv[1], sound::FileStream::Mode::Create);
        table.SaveToStream(out);
        out.flush();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s: %s\n", argv[0], e.what());
        return 1;
    }
    return 0;
}
