// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

// The audio component mixed by hand through a null device: what a player
// would hear after each play, replay and stop.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <string>

#include "../support/TempFolder.h"
#include "ErrorOf.h"
#include "LibraryBytes.h"
#include "sound/GameAudio.h"
#include "sound/Gains.h"
#include "sound/MemoryStream.h"
#include "sound/NullAudioDevice.h"
#include "sound/OutputFormat.h"

namespace sound {
namespace {

using test::errorOf;
using test::LibraryBytes;

constexpr std::size_t kFrames = 1000;
// What comes out of the device is what the mixer made this many frames
// earlier (the master stage's look-ahead).
constexpr std::size_t kLatency = MasterStage::kLookAheadFrames;
// A stop or replay fades what it takes away over this; so does a resume.
constexpr std::size_t kFade = kFadeFrames;

// 16-bit mono at the output rate whose frame i holds the value i + 1 + base,
// so the mixed output tells which frame of which sound is playing.
std::vector<std::uint8_t> countingData(std::size_t frames, int base) {
    LibraryBytes d;
    for (std::size_t i = 0; i < frames; ++i) {
        d.u16(static_cast<std::uint16_t>(static_cast<int>(i) + 1 + base));
    }
    return d.bytes();
}

// The frame value in the output, as the integer it was stored as.
long stored(float v) {
    return std::lround(static_cast<double>(v) * 32768.0);
}

class GameAudioTest : public testing::Test {
protected:
    GameAudioTest() {
        auto owned = std::make_unique<NullAudioDevice>();
        device = owned.get();
        audio = std::make_unique<GameAudio>(std::move(owned));
    }

    // Sound 0 counts from 1, sound 1 from 10001; both kFrames long.
    void loadTwoCountingSounds() {
        load(LibraryBytes()
                 .head("SL10", 2)
                 .pcm(1, kOutputRate, 16, "A", 0, 0, countingData(kFrames, 0))
                 .pcm(1, kOutputRate, 16, "B", 0, 0, countingData(kFrames, 10000))
                 .bytes());
    }

    void load(const std::vector<std::uint8_t>& bytes) {
        MemoryStream in(bytes);
        lib.Sounds().LoadFromStream(in);
        audio->SetSoundLibrary(&lib);
    }

    // Left channel of the next n frames out of the device, as stored values.
    std::vector<long> next(std::size_t n) {
        const auto out = device->pull(n);
        std::vector<long> left;
        for (std::size_t i = 0; i < n; ++i) {
            left.push_back(stored(out[2 * i]));
        }
        return left;
    }
    // The next n frames the mixer makes, as they are heard once through the
    // look-ahead (the mixer runs kLatency frames further on meanwhile).
    std::vector<long> heard(std::size_t n) {
        auto all = next(kLatency + n);
        return {all.end() - static_cast<std::ptrdiff_t>(n), all.end()};
    }
    // The same, both channels as floats.
    std::vector<float> heardStereo(std::size_t n) {
        const auto all = device->pull(kLatency + n);
        return {all.end() - static_cast<std::ptrdiff_t>(2 * n), all.end()};
    }
    // The last n of a run of frames.
    static std::vector<long> lastOf(const std::vector<long>& v, std::size_t n) {
        return {v.end() - static_cast<std::ptrdiff_t>(n), v.end()};
    }

    static std::vector<long> counting(long from, std::size_t n) {
        std::vector<long> v(n);
        for (std::size_t i = 0; i < n; ++i) {
            v[i] = from + static_cast<long>(i);
        }
        return v;
    }

    SoundLib lib;
    NullAudioDevice* device = nullptr;
    std::unique_ptr<GameAudio> audio;
};

TEST_F(GameAudioTest, EveryRequestFailsWhileThereAreNoBuffers) {
    const char* kMessage = "A library must be assigned to SoundLibrary";
    EXPECT_EQ(errorOf([&] { audio->play(scene::Cue::TitleMusic); }), kMessage);
    EXPECT_EQ(errorOf([&] { audio->replay(scene::cueAt(0)); }), kMessage);
    EXPECT_EQ(errorOf([&] { audio->stop(scene::cueAt(0)); }), kMessage);
    // An empty library (a file that failed to load) makes no buffers either.
    audio->SetSoundLibrary(&lib);
    EXPECT_EQ(audio->BufferCount(), 0);
    EXPECT_EQ(errorOf([&] { audio->play(scene::Cue::TitleMusic); }), kMessage);
}

TEST_F(GameAudioTest, IndexOutsideTheBuffersFailsWithItsOwnError) {
    loadTwoCountingSounds();
    for (int index : {-1, 2, 11, INT32_MAX, INT32_MIN}) {
        const std::string error = errorOf([&] { audio->play(scene::cueAt(index)); });
        EXPECT_NE(error, "") << index;
        EXPECT_NE(error, "A library must be assigned to SoundLibrary") << index;
    }
}

TEST_F(GameAudioTest, SilentUntilPlayedThenPlaysFromTheBeginning) {
    loadTwoCountingSounds();
    EXPECT_EQ(next(8), std::vector<long>(8, 0));
    audio->play(scene::cueAt(0));
    EXPECT_EQ(next(kLatency), std::vector<long>(kLatency, 0)) << "the look-ahead's delay";
    EXPECT_EQ(next(8), counting(1, 8)) << "from its beginning, with no fade: every sound starts at silence";
}

TEST_F(GameAudioTest, PlayWhilePlayingChangesNothing) {
    loadTwoCountingSounds();
    audio->play(scene::cueAt(0));
    (void)next(100);
    audio->play(scene::cueAt(0));
    audio->play(scene::cueAt(0));
    EXPECT_EQ(heard(4), counting(101, 4));
}

TEST_F(GameAudioTest, ReplayCutsOffAndStartsAgain) {
    loadTwoCountingSounds();
    audio->play(scene::cueAt(0));
    (void)next(100);
    audio->replay(scene::cueAt(0));
    EXPECT_TRUE(audio->Buffer(0).Playing());
    EXPECT_EQ(audio->Buffer(0).Position(), 0u);
    // The cut-off pass fades out under the new start, then only it plays.
    EXPECT_EQ(lastOf(heard(kFade + 4), 4), counting(1 + kFade, 4));
}

TEST_F(GameAudioTest, StopKeepsThePositionAndPlayResumesThere) {
    loadTwoCountingSounds();
    audio->play(scene::cueAt(0));
    (void)next(300);
    audio->stop(scene::cueAt(0));
    EXPECT_FALSE(audio->Buffer(0).Playing());
    EXPECT_EQ(lastOf(heard(kFade + 50), 50), std::vector<long>(50, 0)) << "silent once its fade is out";
    EXPECT_EQ(audio->Buffer(0).Position(), 300u);
    audio->play(scene::cueAt(0));
    EXPECT_EQ(lastOf(heard(kFade + 4), 4), counting(301 + kFade, 4)) << "resumed where it stopped";
}

// A full-scale sine stopped, replayed and resumed mid-wave: nothing in
// what comes out steps further from one sample to the next than the sine
// itself does.
TEST_F(GameAudioTest, StopReplayAndResumeAreNeverSharperThanTheSoundItself) {
    struct Case {
        const char* what;
        std::function<void(GameAudio&)> request;
    };
    const Case requests[] = {
        {"stop", [](GameAudio& a) { a.stop(scene::cueAt(0)); }},
        {"replay", [](GameAudio& a) { a.replay(scene::cueAt(0)); }},
        {"stop, then resume", [](GameAudio& a) {
             a.stop(scene::cueAt(0));
             a.play(scene::cueAt(0));
         }},
    };
    for (const double hz : {250.0, 1000.0, 5000.0}) {
        LibraryBytes sine;
        for (std::size_t i = 0; i < 20000; ++i) {
            sine.u16(static_cast<std::uint16_t>(std::lround(32767.0 * std::sin(2.0 * M_PI * hz * i / kOutputRate))));
        }
        load(LibraryBytes().head("SL10", 1).pcm(1, kOutputRate, 16, "sine", 0, 0, sine.bytes()).bytes());
        const double own = 2.0 * std::sin(M_PI * hz / kOutputRate);
        for (const Case& c : requests) {
            SCOPED_TRACE(std::string(c.what) + " at " + std::to_string(hz) + " Hz");
            audio->replay(scene::cueAt(0));
            std::vector<float> out = device->pull(4321);  // mid-wave, mid-period
            c.request(*audio);
            const auto after = device->pull(3000);
            out.insert(out.end(), after.begin(), after.end());
            audio->stop(scene::cueAt(0));
            (void)device->pull(44100);  // let every fade and the limiter settle
            double worst = 0.0;
            for (std::size_t i = 2; i < out.size(); i += 2) {
                worst = std::max(worst, std::fabs(static_cast<double>(out[i]) - out[i - 2]));
            }
            EXPECT_LE(worst, own);
            EXPECT_GT(worst, 0.5 * own) << "the sine is heard";
        }
    }
}

TEST_F(GameAudioTest, StoppingASoundThatIsNotPlayingChangesNothing) {
    loadTwoCountingSounds();
    audio->stop(scene::cueAt(1));
    audio->play(scene::cueAt(1));
    EXPECT_EQ(heard(2), counting(10001, 2));
}

TEST_F(GameAudioTest, ASoundPlayedToItsEndStartsAgainFromItsBeginning) {
    loadTwoCountingSounds();
    audio->play(scene::cueAt(0));
    const auto all = heard(kFrames + 10);
    EXPECT_EQ(all[kFrames - 1], static_cast<long>(kFrames));
    EXPECT_EQ(all[kFrames], 0) << "plays once, never loops";
    EXPECT_FALSE(audio->Buffer(0).Playing());
    EXPECT_EQ(audio->Buffer(0).Position(), 0u);
    audio->play(scene::cueAt(0));
    EXPECT_EQ(heard(3), counting(1, 3));
}

TEST_F(GameAudioTest, ALoopingSoundPlaysItsEndUnderItsStartAndNeverEnds) {
    loadTwoCountingSounds();
    audio->setJoin(scene::cueAt(0), scene::CueJoin::Loops);
    audio->play(scene::cueAt(0));
    const std::size_t turn = kFrames - kJoinFrames;
    const auto all = heard(3 * turn);
    // The last kJoinFrames of each turn sound together with the first of the next.
    EXPECT_EQ(all[turn - 1], static_cast<long>(turn));
    EXPECT_EQ(all[turn], static_cast<long>(turn + 1) + 1);
    EXPECT_EQ(all[turn + kJoinFrames - 1], static_cast<long>(kFrames + kJoinFrames));
    EXPECT_EQ(all[turn + kJoinFrames], static_cast<long>(kJoinFrames + 1)) << "the end has played out";
    EXPECT_EQ(all[2 * turn + 5], static_cast<long>(turn + 6) + 6);
    // The keep-alive's requests find it playing: nothing restarts.
    EXPECT_TRUE(audio->Buffer(0).Playing());
    audio->play(scene::cueAt(0));
    const std::size_t at = audio->Buffer(0).Position();
    EXPECT_EQ(heard(1), counting(static_cast<long>(at) + 1, 1));
    // No longer looping, it ends at its end as any sound does.
    audio->setJoin(scene::cueAt(0), scene::CueJoin::Ends);
    (void)next(kFrames);
    EXPECT_FALSE(audio->Buffer(0).Playing());
    EXPECT_EQ(audio->Buffer(0).Position(), 0u);
}

TEST_F(GameAudioTest, ASoundThatCarriesOnStartsAfreshWhenAskedInItsLastHalfSecond) {
    constexpr std::size_t kLong = 30000;
    load(LibraryBytes().head("SL10", 1).pcm(1, kOutputRate, 16, "bed", 0, 0, countingData(kLong, 0)).bytes());
    // At half level, so that two passes together stay under the ceiling.
    audio->SetSoundLevel(0, 0.5f);
    auto half = [](long v) { return std::lround(0.5 * static_cast<double>(v)); };
    audio->setJoin(scene::cueAt(0), scene::CueJoin::CarriesOn);
    audio->play(scene::cueAt(0));
    (void)next(5000);
    audio->play(scene::cueAt(0));  // 25000 frames left: more than half a second
    EXPECT_EQ(audio->Buffer(0).Position(), 5000u);
    (void)next(5000);
    audio->play(scene::cueAt(0));  // 20000 left: it starts afresh, the old end sounding on
    EXPECT_TRUE(audio->Buffer(0).Playing());
    EXPECT_EQ(audio->Buffer(0).Position(), 0u);
    const auto heardNow = heard(kLong - 10000 + 10);
    for (std::size_t j : {std::size_t{0}, std::size_t{1}, std::size_t{7000}, kLong - 10000 - 1}) {
        EXPECT_EQ(heardNow[j], half(static_cast<long>(j + 1) + static_cast<long>(10001 + j))) << "both passes at " << j;
    }
    // The old pass ends where the sound does; the new one plays on alone.
    EXPECT_EQ(heardNow[kLong - 10000], half(static_cast<long>(kLong - 10000 + 1)));
    // Once ended it starts from its beginning as before.
    (void)next(kLong);
    EXPECT_FALSE(audio->Buffer(0).Playing());
    EXPECT_EQ(audio->Buffer(0).Position(), 0u);
}

TEST_F(GameAudioTest, TheEndOfASoundFallsInsideAPeriod) {
    loadTwoCountingSounds();
    audio->play(scene::cueAt(0));
    (void)next(kLatency + kFrames - 2);
    const auto tail = next(5);
    EXPECT_EQ(tail, (std::vector<long>{999, 1000, 0, 0, 0}));
}

TEST_F(GameAudioTest, TwoCuesMix) {
    loadTwoCountingSounds();
    audio->play(scene::cueAt(0));
    audio->play(scene::cueAt(1));
    EXPECT_EQ(heard(3), (std::vector<long>{1 + 10001, 2 + 10002, 3 + 10003}));
    // They go on independently.
    audio->replay(scene::cueAt(1));
    const long first = 4 + static_cast<long>(kLatency + kFade);
    EXPECT_EQ(lastOf(heard(kFade + 1), 1), (std::vector<long>{first + 10001 + static_cast<long>(kFade)}));
}

TEST_F(GameAudioTest, AssigningTheLibraryAgainStopsEverySound) {
    loadTwoCountingSounds();
    audio->play(scene::cueAt(0));
    audio->play(scene::cueAt(1));
    (void)next(10);
    audio->SetSoundLibrary(&lib);
    EXPECT_EQ(audio->BufferCount(), 2);
    EXPECT_EQ(heard(10), std::vector<long>(10, 0));
    audio->play(scene::cueAt(0));
    EXPECT_EQ(heard(1), counting(1, 1)) << "the rebuilt buffer starts at its beginning";
}

TEST_F(GameAudioTest, DetachingTheLibraryLeavesNoBuffers) {
    loadTwoCountingSounds();
    audio->play(scene::cueAt(0));
    audio->SetSoundLibrary(nullptr);
    EXPECT_EQ(audio->BufferCount(), 0);
    EXPECT_EQ(next(4), std::vector<long>(4, 0));
}

TEST_F(GameAudioTest, LoudSoundsTogetherStayInsideFullScale) {
    const std::vector<std::uint8_t> loud(2000, 255);  // 8-bit, near full scale
    load(LibraryBytes()
             .head("SL10", 2)
             .pcm(1, kOutputRate, 8, "L1", 0, 0, loud)
             .pcm(1, kOutputRate, 8, "L2", 0, 0, loud)
             .bytes());
    audio->play(scene::cueAt(0));
    audio->play(scene::cueAt(1));
    const auto out = device->pull(1500);
    for (float v : out) {
        ASSERT_LE(std::fabs(v), MasterStage::kCeiling);
    }
    EXPECT_GT(out[2000], 0.8f * MasterStage::kCeiling) << "held near the ceiling, not far below";
}

TEST_F(GameAudioTest, SilencedOutputLeavesEveryCueRunningAsBefore) {
    loadTwoCountingSounds();
    audio->SetMasterGain(0.0f);
    EXPECT_EQ(audio->MasterGain(), 0.0f);
    (void)next(MasterStage::kRampFrames);
    audio->play(scene::cueAt(0));
    audio->play(scene::cueAt(1));
    EXPECT_EQ(next(300), std::vector<long>(300, 0));
    EXPECT_TRUE(audio->Buffer(0).Playing());
    EXPECT_EQ(audio->Buffer(0).Position(), 300u);
    audio->stop(scene::cueAt(1));
    EXPECT_EQ(audio->Buffer(1).Position(), 300u) << "stop keeps its place while silent too";
    // Sound 0 still ends and goes back to its beginning on time.
    (void)next(kFrames - 300);
    EXPECT_FALSE(audio->Buffer(0).Playing());
    EXPECT_EQ(audio->Buffer(0).Position(), 0u);
    // Sound back on: what plays is where the cue is, at full level again.
    audio->SetMasterGain(1.0f);
    audio->play(scene::cueAt(1));
    EXPECT_EQ(lastOf(heard(MasterStage::kRampFrames + 2), 2),
              counting(10001 + 300 + static_cast<long>(MasterStage::kRampFrames), 2));
}

TEST_F(GameAudioTest, ASoundsLevelScalesThatSoundAloneAndChangesNoPlayingState) {
    // Sound 0 at half level, sound 1 muted: the mix holds sound 0 at half
    // its values and nothing of sound 1, while both advance, stop and end
    // as at full level. A level set before the buffers exist is kept for them.
    audio->SetSoundLevel(1, 0.0f);
    loadTwoCountingSounds();
    audio->SetSoundLevel(0, 0.5f);
    audio->play(scene::cueAt(0));
    audio->play(scene::cueAt(1));
    const auto out = heardStereo(4);
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_FLOAT_EQ(out[2 * i], 0.5f * static_cast<float>(i + 1) / 32768.0f) << i;
        EXPECT_FLOAT_EQ(out[2 * i + 1], out[2 * i]) << "both sides alike";
    }
    EXPECT_TRUE(audio->Buffer(1).Playing()) << "muted, and playing";
    EXPECT_EQ(audio->Buffer(1).Position(), 4u + kLatency);
    audio->stop(scene::cueAt(1));
    (void)next(4);
    EXPECT_EQ(audio->Buffer(1).Position(), 4u + kLatency) << "stopped where it was";
    audio->play(scene::cueAt(1));
    (void)next(kFrames - 8 - kLatency);
    EXPECT_FALSE(audio->Buffer(0).Playing()) << "ended on time";
    EXPECT_TRUE(audio->Buffer(1).Playing()) << "four frames behind, for its stop";
    (void)next(4);
    EXPECT_FALSE(audio->Buffer(1).Playing());
    // Levels back at 1: the sounds are heard as stored.
    audio->SetSoundLevel(0, 1.0f);
    audio->SetSoundLevel(1, 1.0f);
    EXPECT_EQ(audio->SoundLevel(1), 1.0f);
    audio->play(scene::cueAt(0));
    audio->play(scene::cueAt(1));
    EXPECT_EQ(heard(2), (std::vector<long>{1 + 10001, 2 + 10002}));
}

TEST_F(GameAudioTest, PanAndVolumeSetTheChannelGains) {
    struct Case {
        std::int32_t pan;
        std::int32_t volume;
    };
    const Case cases[] = {{0, 0}, {0, -2000}, {2000, 0}, {-2000, 0}, {10000, 0}, {-10000, -600}, {0, -10000}};
    LibraryBytes bytes;
    bytes.head("SL10", static_cast<std::int32_t>(std::size(cases)));
    // 16-bit stereo, left 0.5 and right 0.25.
    std::vector<std::uint8_t> frame{0x00, 0x40, 0x00, 0x20};
    std::vector<std::uint8_t> data;
    for (int i = 0; i < 64; ++i) {
        data.insert(data.end(), frame.begin(), frame.end());
    }
    for (const Case& c : cases) {
        bytes.pcm(2, kOutputRate, 16, "P", c.pan, c.volume, data);
    }
    load(bytes.bytes());
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const StereoGain g = gainsFor(cases[i].pan, cases[i].volume);
        audio->replay(scene::cueAt(static_cast<int>(i)));
        const auto out = heardStereo(4);
        audio->stop(scene::cueAt(static_cast<int>(i)));
        (void)device->pull(kFade);  // its fade out, before the next one
        EXPECT_FLOAT_EQ(out[2], 0.5f * g.left) << cases[i].pan << " " << cases[i].volume;
        EXPECT_FLOAT_EQ(out[3], 0.25f * g.right) << cases[i].pan << " " << cases[i].volume;
    }
}

TEST_F(GameAudioTest, SoundsOfEveryFormatAndRateBecomeBuffers) {
    load(LibraryBytes()
             .head("SL10", 4)
             .pcm(1, 11025, 8, "m8", 0, 0, std::vector<std::uint8_t>(1103, 200))
             .pcm(2, 22050, 8, "s8", 0, 0, std::vector<std::uint8_t>(4410, 60))
             .pcm(1, 22050, 16, "m16", 0, 0, countingData(2205, 0))
             .pcm(2, 44100, 16, "s16", 0, 0, countingData(8820, 0))
             .bytes());
    ASSERT_EQ(audio->BufferCount(), 4);
    for (int i = 0; i < 4; ++i) {
        // A tenth of a second each, whatever the stored rate.
        EXPECT_NEAR(static_cast<double>(audio->Buffer(i).Frames()), 4410.0, 50.0) << i;
    }
    audio->play(scene::cueAt(0));
    const auto out = heardStereo(100);
    EXPECT_NEAR(out[100], 72 / 128.0, 0.01) << "8-bit unsigned, middle of the sound";
}

TEST_F(GameAudioTest, TheFirstSoundAskedForPlaysBeforeTheOthersAreMade) {
    const auto bytes = LibraryBytes()
                           .head("SL10", 3)
                           .pcm(1, kOutputRate, 16, "A", 0, 0, countingData(kFrames, 0))
                           .pcm(1, kOutputRate, 16, "B", 0, 0, countingData(kFrames, 10000))
                           .pcm(1, kOutputRate, 16, "C", 0, 0, countingData(kFrames, 5000))
                           .bytes();
    MemoryStream in(bytes);
    lib.Sounds().LoadFromStream(in);
    int calls = 0;
    audio->SetSoundLibrary(&lib, 1, [&] {
        ++calls;
        EXPECT_EQ(audio->Buffer(0).Frames(), 0u) << "the others are not made yet";
        EXPECT_EQ(audio->Buffer(1).Frames(), kFrames);
        audio->play(scene::cueAt(1));
        EXPECT_EQ(heard(3), counting(10001, 3)) << "it plays at once";
    });
    EXPECT_EQ(calls, 1);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(audio->Buffer(i).Frames(), kFrames) << i;
    EXPECT_EQ(heard(2), counting(10004 + static_cast<long>(kLatency), 2)) << "and plays on while the others are made";
    audio->stop(scene::cueAt(1));
    audio->play(scene::cueAt(2));
    EXPECT_EQ(lastOf(heard(kFade + 1), 1), counting(5001 + static_cast<long>(kFade), 1));

    // A library with a sound the device refuses is refused before anything plays.
    const auto refused = LibraryBytes()
                             .head("SL10", 3)
                             .pcm(1, kOutputRate, 16, "A", 0, 0, countingData(kFrames, 0))
                             .pcm(1, kOutputRate, 16, "B", 0, 0, countingData(kFrames, 10000))
                             .pcm(1, kOutputRate, 16, "C", 10001, 0, countingData(kFrames, 20000))
                             .bytes();
    MemoryStream bad(refused);
    lib.Sounds().LoadFromStream(bad);
    EXPECT_EQ(errorOf([&] { audio->SetSoundLibrary(&lib, 1, [&] { ++calls; }); }), "SetPan Failed");
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(audio->BufferCount(), 0);
}

TEST_F(GameAudioTest, RefusedSoundsLeaveNoBuffers) {
    struct Case {
        const char* what;
        std::int32_t pan;
        std::int32_t volume;
        int bits;
        const char* message;
    };
    const Case cases[] = {
        {"24-bit samples", 0, 0, 24, "CreateSoundBuffer Failed"},
        {"pan beyond full right", 10001, 0, 16, "SetPan Failed"},
        {"pan beyond full left", -10001, 0, 16, "SetPan Failed"},
        {"volume above full", 0, 1, 16, "SetVolume Failed"},
        {"volume below silence", 0, -10001, 16, "SetVolume Failed"},
    };
    for (const Case& c : cases) {
        loadTwoCountingSounds();
        ASSERT_EQ(audio->BufferCount(), 2);
        const auto bytes = LibraryBytes()
                               .head("SL10", 2)
                               .pcm(1, kOutputRate, 16, "ok", 0, 0, countingData(10, 0))
                               .pcm(1, kOutputRate, c.bits, "bad", c.pan, c.volume, countingData(12, 0))
                               .bytes();
        EXPECT_EQ(errorOf([&] { load(bytes); }), c.message) << c.what;
        EXPECT_EQ(audio->BufferCount(), 0) << c.what;
        EXPECT_EQ(audio->SoundLibrary(), &lib);
    }
}

TEST_F(GameAudioTest, TheFirstRefusedSoundInLibraryOrderIsReported) {
    // Conversion runs in parallel; the report must not depend on which
    // thread finished first.
    LibraryBytes b;
    b.head("SL10", 40);
    for (int i = 0; i < 40; ++i) {
        const bool badPan = i == 21;
        const bool badFormat = i > 21;
        b.pcm(1, 22050, badFormat ? 24 : 16, "S", badPan ? 20000 : 0, 0, countingData(200 * (40 - i), 0));
    }
    EXPECT_EQ(errorOf([&] { load(b.bytes()); }), "SetPan Failed");
}

class GameAudioFromFile : public GameAudioTest {
protected:
    void SetUp() override {
        write(2);
    }

    // Sound i counts from 100 * i + base + 1.
    void write(int count, int base = 0) { test::writeFile(path_, library(count, base)); }

    static std::vector<std::uint8_t> library(int count, int base) {
        LibraryBytes b;
        b.head("SL10", count);
        for (int i = 0; i < count; ++i) {
            b.pcm(1, kOutputRate, 16, "F", 0, 0, countingData(kFrames, 100 * i + base));
        }
        return b.bytes();
    }

    testsupport::TempFolder folder_{"nd-sound-audio"};
    std::filesystem::path path_ = folder_ / "snd.sdl";
};

TEST_F(GameAudioFromFile, SamplesAreReleasedOnceInTheBuffersAndReadAgainForNewOnes) {
    lib.LoadFromFile(path_.string());
    audio->SetSoundLibrary(&lib);
    EXPECT_EQ(audio->BufferCount(), 2);
    EXPECT_EQ(lib.Sounds().FCount(), 0) << "the library's copy is dropped";
    audio->play(scene::cueAt(1));
    EXPECT_EQ(heard(1), counting(101, 1));

    write(3);
    audio->SetSoundLibrary(&lib);
    EXPECT_EQ(audio->BufferCount(), 3) << "the file was read again";
    EXPECT_EQ(lib.Sounds().FCount(), 0);
}

TEST_F(GameAudioFromFile, AFileThatIsGoneWhenBuffersAreRemadeLeavesNone) {
    lib.LoadFromFile(path_.string());
    audio->SetSoundLibrary(&lib);
    std::filesystem::remove(path_);
    EXPECT_EQ(errorOf([&] { audio->SetSoundLibrary(&lib); }), "Cannot open file " + path_.string());
    EXPECT_EQ(audio->BufferCount(), 0);
}

// Only the sound asked for first is made at once; every other is made,
// from the file, when its buffer is first asked for, and sounds the same
// as if it had been made at once. Stopping one not made makes nothing.
TEST_F(GameAudioFromFile, OnlyTheFirstSoundIsMadeAtOnceTheOthersWhenFirstAskedFor) {
    write(3);
    lib.LoadFromFile(path_.string());
    int firstPlayed = 0;
    audio->SetSoundLibrary(&lib, 1, [&] { ++firstPlayed; });
    EXPECT_EQ(firstPlayed, 1);
    EXPECT_EQ(audio->BufferCount(), 3);
    EXPECT_EQ(lib.Sounds().FCount(), 0) << "the library's copy is dropped";
    const std::size_t oneSound = kFrames * sizeof(std::int16_t);
    EXPECT_EQ(audio->SampleBytes(), oneSound);
    audio->stop(scene::cueAt(2));
    EXPECT_EQ(audio->SampleBytes(), oneSound) << "stopped before it was made";

    audio->play(scene::cueAt(2));
    EXPECT_EQ(audio->SampleBytes(), 2 * oneSound);
    EXPECT_EQ(heard(3), counting(201, 3));
    EXPECT_EQ(audio->Buffer(0).Frames(), kFrames);
    EXPECT_EQ(audio->SampleBytes(), 3 * oneSound);
    EXPECT_TRUE(audio->Buffer(2).Playing());
}

// A sound made later is made from the file as it was read: the file
// deleted or replaced by another since leaves it as it was; a file
// written over where it lies leaves it silent, never other samples.
TEST_F(GameAudioFromFile, ASoundMadeLaterIsTheOneReadOrNone) {
    const struct {
        const char* what;
        std::function<void(const std::filesystem::path&)> change;
        bool heard;
    } cases[] = {
        {"deleted", [](const std::filesystem::path& p) { std::filesystem::remove(p); }, true},
        {"replaced",
         [](const std::filesystem::path& p) {
             test::writeFile(p.string() + ".new", library(2, 50));
             std::filesystem::rename(p.string() + ".new", p);
         },
         true},
        {"written over", [](const std::filesystem::path& p) { test::writeFile(p, library(2, 50)); }, false},
        {"cut short", [](const std::filesystem::path& p) { std::filesystem::resize_file(p, 100); }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        write(2);
        lib.LoadFromFile(path_.string());
        audio->SetSoundLibrary(&lib, 0, {});
        c.change(path_);
        audio->play(scene::cueAt(1));
        EXPECT_EQ(heard(3), c.heard ? counting(101, 3) : std::vector<long>(3, 0));
        EXPECT_EQ(audio->SampleBytes(), (c.heard ? 2 : 1) * kFrames * sizeof(std::int16_t));
        audio->SetSoundLibrary(nullptr);
    }
}

TEST_F(GameAudioFromFile, ALibraryNotFromAFileKeepsItsSamples) {
    loadTwoCountingSounds();
    EXPECT_EQ(lib.Sounds().FCount(), 2);
}

}  // namespace
}  // namespace sound
