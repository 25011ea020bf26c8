// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

// The title music and the background bed on the menu, played by the real
// audio component from the game's own library while the form's timers keep
// them going, on a device that takes its samples a little slower or faster
// than the clock runs: the music never stops and its join is as smooth as
// the rest of it; the bed never lapses.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

#include <ebur128.h>

#include "GameWindow.h"
#include "MixedAudio.h"

namespace {

// The longest run of frames in which both channels stay under `floor`,
// from the first frame above it on.
std::size_t longestGap(const std::vector<float>& stereo, float floor) {
    std::size_t longest = 0;
    std::size_t run = 0;
    bool started = false;
    for (std::size_t i = 0; i + 1 < stereo.size(); i += 2) {
        const bool quiet = std::fabs(stereo[i]) < floor && std::fabs(stereo[i + 1]) < floor;
        if (!quiet) {
            started = true;
            run = 0;
        } else if (started) {
            longest = std::max(longest, ++run);
        }
    }
    return longest;
}

// The largest step from one frame to the next in frames [from, to).
float largestStep(const std::vector<float>& stereo, std::size_t from, std::size_t to) {
    float top = 0.0f;
    for (std::size_t i = std::max<std::size_t>(from, 1); i < to && 2 * i + 1 < stereo.size(); ++i) {
        for (std::size_t c = 0; c < 2; ++c) top = std::max(top, std::fabs(stereo[2 * i + c] - stereo[2 * i - 2 + c]));
    }
    return top;
}

// The game's window on the title menu with the real audio component, and
// only the cues a test listens to heard.
struct MenuWithSound {
    explicit MenuWithSound(std::initializer_list<scene::Cue> heard) {
        h.app.setTitle("Nightdropper");
        app::registerFonts(h.app.text());
        h.app.start(main.form());
        for (int n = 0; n < audio.audio->BufferCount(); ++n) {
            const bool listened = std::any_of(heard.begin(), heard.end(), [n](scene::Cue c) { return scene::cueNumber(c) == n; });
            if (!listened) audio.audio->SetSoundLevel(n, 0.0f);
        }
    }
    // Runs the clock in 100 ms steps for `seconds`; the device takes
    // `rate` times the frames the clock says.
    std::vector<float> run(double seconds, double rate) {
        std::vector<float> out;
        double owed = 0.0;
        for (int tick = 0; tick < static_cast<int>(seconds * 10); ++tick) {
            h.advance(100);
            owed += 4410.0 * rate;
            const auto n = static_cast<std::size_t>(owed);
            owed -= static_cast<double>(n);
            const auto period = audio.device->pull(n);
            out.insert(out.end(), period.begin(), period.end());
        }
        return out;
    }

    apptest::MixedAudio audio{ND_GAME_DIR "/dat/snd.sdl"};
    uitest::Headless h{1280, 768};
    scene::ScriptedRandom random;
    app::TMainForm main{h.app, audio, random, apptest::pictures(), {}};
};

TEST(SeamlessSounds, TheTitleMusicNeverLapsesWhenTheDeviceRunsSlowerOrFasterThanTheClock) {
    for (const double rate : {0.94, 1.06}) {
        SCOPED_TRACE("device at " + std::to_string(rate) + " of the clock's rate");
        MenuWithSound menu({scene::Cue::TitleMusic});  // the bed would fill the music's gaps
        menu.random.setFallback(5);  // no lightning, no occasional sounds
        // 45 s on the title menu: the music's 20 s turn ends twice.
        const auto out = menu.run(45.0, rate);
        const sound::SoundBuffer& music = menu.audio.audio->Buffer(scene::cueNumber(scene::Cue::TitleMusic));
        EXPECT_TRUE(music.Playing());
        // No gap: never 2 ms with both channels under -60 dBFS.
        EXPECT_LT(longestGap(out, 0.001f), 88u);
        // The join, where the music's end meets its start again, steps no
        // more than the music does anywhere else.
        std::size_t start = 0;
        while (2 * start < out.size() && out[2 * start] == 0.0f && out[2 * start + 1] == 0.0f) ++start;
        const std::size_t turn = music.Frames() - sound::kJoinFrames;
        const float ordinary = largestStep(out, start, start + turn - 4410);
        for (std::size_t join = start + turn; join + 4410 < out.size() / 2; join += turn) {
            EXPECT_LE(largestStep(out, join - 2205, join + 2205), ordinary * 1.05f) << "join at frame " << join;
        }
    }
}

struct MeterCloser {
    void operator()(ebur128_state* s) const { ebur128_destroy(&s); }
};

TEST(SeamlessSounds, TheBedNeverLapses) {
    for (const double rate : {0.94, 1.0, 1.06}) {
        SCOPED_TRACE("device at " + std::to_string(rate) + " of the clock's rate");
        MenuWithSound menu({scene::Cue::WindLoop, scene::Cue::DroneLoop, scene::Cue::HowlLoop});
        // Each ambience tick draws the bed sound, then no occasional sound,
        // no bell and no lightning.
        std::minstd_rand draws(static_cast<unsigned>(rate * 1000));
        for (int tick = 0; tick < 130; ++tick) menu.random.push({static_cast<int>(draws() % 3), 0, 0, 0});
        menu.random.setFallback(0);
        const auto out = menu.run(62.0, rate);
        // The momentary loudness, every 100 ms, from the moment the first
        // bed sound has faded in.
        std::unique_ptr<ebur128_state, MeterCloser> meter(ebur128_init(2, 44100, EBUR128_MODE_M));
        ASSERT_TRUE(meter);
        double quietest = HUGE_VAL;
        for (std::size_t at = 0; at + 4410 <= out.size() / 2; at += 4410) {
            ebur128_add_frames_float(meter.get(), out.data() + 2 * at, 4410);
            double m = -HUGE_VAL;
            if (at >= 2 * 44100 && ebur128_loudness_momentary(meter.get(), &m) == EBUR128_SUCCESS) {
                quietest = std::min(quietest, m);
            }
        }
        EXPECT_GT(quietest, -45.0);
        std::printf("bed at %.2f of the clock's rate: quietest momentary %.1f LUFS\n", rate, quietest);
    }
}

}  // namespace
