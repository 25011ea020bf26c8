// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

// Prints what the sound subsystem costs: mixing 16 voices per period, the
// latency from a play request to its first sample leaving the mixer, and
// the time to make the buffers of the game's library.
//
//   nd_sound_bench [path to dat/snd.sdl]
// Uses the SDL device for the real-time latency figure; set
// SDL_AUDIODRIVER=dummy on machines without sound hardware.

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <thread>
#include <vector>

#include "TapDevice.h"
#include "scene/Cues.h"
#include "sound/GameAudio.h"
#include "sound/MasterStage.h"
#include "sound/Mixer.h"
#include "sound/NullAudioDevice.h"
#include "sound/OutputFormat.h"
#include "sound/SdlAudioDevice.h"
#include "sound/SoundLib.h"
#include "sound/Upsample.h"
#include "ui/Error.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr double kPeriodMs = 1000.0 * static_cast<double>(sound::kPeriodFrames) / sound::kOutputRate;

double msSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

void benchMixer() {
    // Half the voices mono, half stereo, and most at a rate the mixer
    // raises as it plays (22,050 and 11,025 Hz), as the game's sounds are.
    constexpr int kVoices = 16;
    constexpr std::size_t kSoundFrames = sound::kOutputRate * 4;
    std::vector<std::int16_t> samples(kSoundFrames * 2);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        samples[i] = static_cast<std::int16_t>(static_cast<int>((i * 2654435761u) % 16000) - 8000);
    }
    const std::vector<float> taps[] = {{}, {}, sound::upsampleTaps(2), {}, sound::upsampleTaps(4)};
    std::vector<sound::Voice> voices(kVoices);
    int raised = 0;
    for (int v = 0; v < kVoices; ++v) {
        const int factor = v % 4 == 0 ? 1 : v % 4 == 3 ? 4 : 2;
        raised += factor > 1 ? 1 : 0;
        voices[static_cast<std::size_t>(v)] =
            sound::Voice{samples.data(), 1 + v % 2, kSoundFrames / 4 * static_cast<std::size_t>(factor),
                         static_cast<std::size_t>(v) * 1000, true, 0.5f, 0.7f, factor,
                         taps[static_cast<std::size_t>(factor)].data()};
    }
    std::vector<float> out(sound::kPeriodFrames * 2);
    // The sum of 16 such voices often rises past the limiter's knee, so the
    // master stage does its full work in many periods.
    sound::MasterStage master;
    master.setGain(0.7f);
    constexpr int kPeriods = 20000;
    float sink = 0;
    float top = 0;
    const auto start = Clock::now();
    for (int p = 0; p < kPeriods; ++p) {
        for (sound::Voice& v : voices) {
            v.playing = true;  // keep all 16 going through the run
        }
        sound::mixVoices(voices, out);
        master.process(out);
        sink += out[static_cast<std::size_t>(p) % out.size()];
        top = std::max(top, std::fabs(out[static_cast<std::size_t>(p * 7) % out.size()]));
    }
    const double perPeriodUs = msSince(start) * 1000.0 / kPeriods;
    std::printf("mixer with master stage: 16 voices (8 mono, 8 stereo, 16-bit, %d raised to the output rate as they"
                " play), %zu-frame period: %.2f us per period = %.3f %% of one core"
                " in real time (period %.2f ms; target well under 1 %%; sampled peak %.3f)%s\n",
                raised, sound::kPeriodFrames, perPeriodUs, 100.0 * perPeriodUs / (kPeriodMs * 1000.0), kPeriodMs,
                static_cast<double>(top), sink == 12345.0f ? "!" : "");
}

// The game's library on a device that mixes only when it is pulled.
struct PulledAudio {
    sound::SoundLib lib;
    sound::NullAudioDevice* device = nullptr;
    std::unique_ptr<sound::GameAudio> audio;

    explicit PulledAudio(const char* libraryFile) {
        lib.LoadFromFile(libraryFile);
        auto owned = std::make_unique<sound::NullAudioDevice>();
        device = owned.get();
        audio = std::make_unique<sound::GameAudio>(std::move(owned));
        audio->SetSoundLibrary(&lib);
    }
};

// The title menu's sound as the game plays it: its music and the three
// background loops of the ambience, from the game's library, mixed and
// through the master stage period by period (what the audio thread does
// while the game waits on its title menu).
void benchTitleMenu(const char* libraryFile) {
    PulledAudio pulled(libraryFile);
    sound::NullAudioDevice& device = *pulled.device;
    sound::GameAudio& audio = *pulled.audio;
    using scene::Cue;
    const Cue playing[] = {Cue::TitleMusic, Cue::WindLoop, Cue::DroneLoop, Cue::HowlLoop};
    std::vector<float> out(sound::kPeriodFrames * 2);
    constexpr int kPeriods = 8000;  // 93 s of sound
    float sink = 0;
    Clock::duration spent{};
    for (int p = 0; p < kPeriods; ++p) {
        for (Cue c : playing) audio.play(c);  // each starts again once it has ended
        const auto start = Clock::now();
        device.pull(out);
        spent += Clock::now() - start;
        sink += out[static_cast<std::size_t>(p) % out.size()];
    }
    const double perPeriodUs = std::chrono::duration<double, std::micro>(spent).count() / kPeriods;
    std::printf("title menu's sound (its music and three ambience loops, mixed, master stage): %.2f us per period"
                " = %.3f %% of one core in real time%s\n",
                perPeriodUs, 100.0 * perPeriodUs / (kPeriodMs * 1000.0), sink == 12345.0f ? "!" : "");
}

// Requests land at random points of the period being played; the mixer
// only runs at period boundaries, so the wait is up to one period.
void benchLatencyInPeriods(const char* libraryFile) {
    PulledAudio pulled(libraryFile);
    sound::NullAudioDevice& device = *pulled.device;
    sound::GameAudio& audio = *pulled.audio;

    std::vector<float> out(sound::kPeriodFrames * 2);
    std::uint32_t seed = 12345;
    double worstFrames = 0;
    double totalFrames = 0;
    constexpr int kTrials = 200;
    using scene::Cue;
    const Cue cues[] = {Cue::ShiftClick, Cue::TurnRattle, Cue::LockThud, Cue::EatCrunch, Cue::Thunder};
    for (int trial = 0; trial < kTrials; ++trial) {
        seed = seed * 1664525u + 1013904223u;
        const double requestAt = static_cast<double>(seed >> 8) / (1 << 24) * sound::kPeriodFrames;
        const Cue c = cues[trial % 5];
        audio.replay(c);
        // Frames of the next period until the first non-zero sample.
        std::size_t frame = 0;
        long periodsWaited = 0;
        for (;; ++periodsWaited) {
            device.pull(out);
            auto it = std::find_if(out.begin(), out.end(), [](float v) { return v != 0.0f; });
            if (it != out.end()) {
                frame = static_cast<std::size_t>(it - out.begin()) / 2;
                break;
            }
        }
        const double latency = (sound::kPeriodFrames - requestAt) + static_cast<double>(periodsWaited) * sound::kPeriodFrames +
                               static_cast<double>(frame);
        worstFrames = std::max(worstFrames, latency);
        totalFrames += latency;
        audio.stop(c);
        // Its fade-out and the look-ahead played out before the next request.
        for (int p = 0; p < 3; ++p) device.pull(out);
    }
    const double toMs = 1000.0 / sound::kOutputRate;
    std::printf("cue latency, mixer clock: mean %.2f ms (%.2f periods), worst %.2f ms (%.2f periods); "
                "of it the master stage's look-ahead %.2f ms\n",
                totalFrames / kTrials * toMs, totalFrames / kTrials / sound::kPeriodFrames, worstFrames * toMs,
                worstFrames / sound::kPeriodFrames, sound::MasterStage::kLookAheadFrames * toMs);
}

void benchLatencyOnDevice(const char* libraryFile) {
    sound::SoundLib lib;
    lib.LoadFromFile(libraryFile);
    std::unique_ptr<sound::bench::TapDevice> tapOwned;
    try {
        tapOwned = std::make_unique<sound::bench::TapDevice>(std::make_unique<sound::SdlAudioDevice>());
    } catch (const ui::Error& e) {
        std::printf("cue latency, SDL device: not measured (%s)\n", e.what());
        return;
    }
    sound::bench::TapDevice& tap = *tapOwned;
    sound::GameAudio audio(std::move(tapOwned));
    audio.SetSoundLibrary(&lib);
    std::this_thread::sleep_for(std::chrono::milliseconds(100));  // let the device settle

    std::vector<double> ms;
    std::uint32_t seed = 99;
    for (int trial = 0; trial < 40; ++trial) {
        seed = seed * 1664525u + 1013904223u;
        std::this_thread::sleep_for(std::chrono::microseconds(20000 + seed % 15000));
        tap.arm();
        const auto requested = Clock::now();
        audio.replay(scene::Cue::LockThud);
        while (!tap.heard() && msSince(requested) < 1000.0) {
            std::this_thread::sleep_for(std::chrono::microseconds(100));
        }
        if (!tap.heard()) {
            std::printf("cue latency, SDL device: no sound within a second\n");
            return;
        }
        ms.push_back(std::chrono::duration<double, std::milli>(tap.heardAt() - requested).count());
        audio.stop(scene::Cue::LockThud);
    }
    std::sort(ms.begin(), ms.end());
    double mean = 0;
    for (double v : ms) {
        mean += v;
    }
    mean /= static_cast<double>(ms.size());
    std::printf("cue latency, SDL device (%s): mean %.2f ms, median %.2f ms, worst %.2f ms (one period %.2f ms)\n",
                SDL_GetCurrentAudioDriver() ? SDL_GetCurrentAudioDriver() : "?", mean, ms[ms.size() / 2], ms.back(),
                kPeriodMs);
}

void benchBufferBuild(const char* libraryFile) {
    sound::SoundLib lib;
    auto start = Clock::now();
    lib.LoadFromFile(libraryFile);
    const double loadMs = msSince(start);
    sound::GameAudio audio(std::make_unique<sound::NullAudioDevice>());
    // Made anew from the file each time, as at start-up.
    std::vector<double> ms;
    for (int run = 0; run < 7; ++run) {
        start = Clock::now();
        audio.SetSoundLibrary(&lib);
        ms.push_back(msSince(start));
    }
    std::sort(ms.begin(), ms.end());
    std::printf("game library: read %.1f ms; %d buffers made (read again and converted) in %.1f ms best, %.1f ms median\n",
                loadMs, audio.BufferCount(), ms.front(), ms[ms.size() / 2]);
}

}  // namespace

int main(int argc, char** argv) {
    const char* libraryFile = argc > 1 ? argv[1] : ND_GAME_SOUND_LIBRARY;
    try {
        benchMixer();
        benchTitleMenu(libraryFile);
        benchLatencyInPeriods(libraryFile);
        benchLatencyOnDevice(libraryFile);
        benchBufferBuild(libraryFile);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "nd_sound_bench: %s\n", e.what());
        return 1;
    }
    return 0;
}
