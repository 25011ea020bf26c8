// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

// The game's own library, as the build made it, played the way the player
// hears it: every cue at its loudness, every group the game starts together
// under the true-peak ceiling, every sound ending once it has died away, and
// the title music a seamless loop.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "sound/Mixer.h"
#include "sound/PlayedCues.h"
#include "sound/SoundLib.h"
#include "sound/synth/Dsp.h"
#include "sound/synth/LevelTargets.h"
#include "sound/synth/Leveller.h"
#include "sound/synth/Listening.h"
#include "sound/synth/Offsets.h"
#include "sound/synth/Loudness.h"

namespace sound {
namespace {

using namespace synth;
using scene::Cue;

constexpr int kRate = 44100;

class GameLibraryLevels : public testing::Test {
protected:
    static void SetUpTestSuite() {
        library = new SoundLib();
        library->LoadFromFile(ND_GAME_SOUND_LIBRARY);
        // The buffers release a file's samples; keep a copy to read them.
        stored = new SoundTable();
        library->Sounds().AssignTo(*stored);
    }
    static void TearDownTestSuite() {
        delete library;
        delete stored;
        library = nullptr;
        stored = nullptr;
    }

    static std::vector<float> play(std::span<const Cue> cues) { return playTogether(*library, cues); }
    static std::vector<float> play(Cue cue) {
        const Cue one[] = {cue};
        return play(one);
    }
    static SoundEntry entry(Cue cue) { return stored->GetSound(scene::cueNumber(cue)); }

    static SoundLib* library;
    static SoundTable* stored;
};

SoundLib* GameLibraryLevels::library = nullptr;
SoundTable* GameLibraryLevels::stored = nullptr;

TEST_F(GameLibraryLevels, EveryCueIsAtItsLoudnessAndUnderTheCeiling) {
    for (const LevelTarget& t : kLevelTargets) {
        SCOPED_TRACE(std::string(scene::cueName(t.cue)));
        const Loudness l = measureLoudness(play(t.cue), kRate);
        const double v = t.measure == Measure::Momentary ? l.momentaryMax : l.integrated;
        EXPECT_NEAR(v, t.lufs, kLevelTolerance);
        EXPECT_LE(l.truePeak, kTruePeakCeiling);
    }
}

TEST_F(GameLibraryLevels, EveryGroupStartedTogetherStaysUnderTheCeiling) {
    for (const CueGroup& g : kStartedTogether) {
        SCOPED_TRACE(g.what);
        const auto mix = play(std::span(g.cues.data(), static_cast<std::size_t>(g.count)));
        EXPECT_LE(measureLoudness(mix, kRate).truePeak, kTruePeakCeiling);
    }
}

TEST_F(GameLibraryLevels, EveryStereoCueKeepsItsLoudnessSummedToMono) {
    int stereo = 0;
    for (const LevelTarget& t : kLevelTargets) {
        if (entry(t.cue).wave().nChannels != 2) continue;
        ++stereo;
        SCOPED_TRACE(std::string(scene::cueName(t.cue)));
        EXPECT_LE(monoLoss(play(t.cue), t.measure), kMonoMaxLoss);
    }
    EXPECT_GE(stereo, 4) << "the music, the wind, a sting, a scream and the whoosh are stereo";
}

TEST_F(GameLibraryLevels, TheLowSoundsCarryOnASmallSpeaker) {
    // Through a laptop's speaker (nothing much under 150 Hz) the booms, the
    // thud and the drone stay heard; the lock thud stays over the shift click.
    for (const LevelTarget& t : kLevelTargets) {
        if (t.cue != Cue::GameOverSting && t.cue != Cue::StartToll && t.cue != Cue::LockThud &&
            t.cue != Cue::DroneLoop && t.cue != Cue::Thunder)
            continue;
        SCOPED_TRACE(std::string(scene::cueName(t.cue)));
        EXPECT_LE(smallSpeakerLoss(play(t.cue), t.measure), kSmallSpeakerMaxLoss);
    }
    const auto small = [](Cue c) { return measureLoudness(throughSmallSpeaker(play(c)), kRate).momentaryMax; };
    EXPECT_GT(small(Cue::LockThud), small(Cue::ShiftClick));
}

TEST_F(GameLibraryLevels, CuesStartedInTurnStayUnderTheCeilingAtEveryOffset) {
    // As stored, before the master stage: its limiter is the safety net,
    // not the level control.
    std::array<std::vector<float>, scene::CueCount> played;
    for (int n = 0; n < stored->FCount() && n < scene::CueCount; ++n) {
        played[static_cast<std::size_t>(n)] = playedAt44100(stored->GetSound(n));
    }
    const PlayedCue of = [&](Cue c) -> const std::vector<float>& {
        return played[static_cast<std::size_t>(scene::cueNumber(c))];
    };
    for (const CueGroup& g : kStartedTogether) {
        SCOPED_TRACE(g.what);
        EXPECT_LE(measureLoudness(mixOf(placeGroup(g, of), of), kRate).truePeak, kTruePeakCeiling);
    }
    for (const CueSequence& q : kStartedInTurn) {
        SCOPED_TRACE(q.what);
        const WorstOffset w = worstOffset(q, of);
        EXPECT_LE(w.truePeak, kTruePeakCeiling) << "at " << w.offsetMs << " ms";
    }
}

TEST_F(GameLibraryLevels, TheMixKeepsItsOrder) {
    auto level = [](Cue c) {
        for (const LevelTarget& t : kLevelTargets)
            if (t.cue == c) return measureLoudness(play(c), kRate);
        return Loudness{};
    };
    const Cue bed[] = {Cue::WindLoop, Cue::DroneLoop, Cue::HowlLoop};
    const double bedLevel = measureLoudness(play(bed), kRate).integrated;
    // The click of every shift is heard over the bed; the title music sits
    // over it; a scream is loud but well under the row clear.
    EXPECT_GE(level(Cue::ShiftClick).momentaryMax, bedLevel + 3.5);
    EXPECT_GE(level(Cue::TitleMusic).integrated, bedLevel + 4.0);
    const Cue row[] = {Cue::LockThud, Cue::RowShriek, Cue::RowFanfare};
    const double rowLevel = measureLoudness(play(row), kRate).momentaryMax;
    for (Cue scream : {Cue::ShriekScream, Cue::MaleScream, Cue::ShortScream}) {
        const double m = level(scream).momentaryMax;
        EXPECT_LT(m, rowLevel) << scene::cueName(scream);
        EXPECT_GT(m, rowLevel - 10.0) << scene::cueName(scream);
    }
    EXPECT_LE(level(Cue::RowShriek).momentaryMax, -12.0);
}

TEST_F(GameLibraryLevels, SoundsAreStoredToKeepTheirTails) {
    // Voices with long reverb tails in 16 bits, the whispers with room for
    // their hiss, the row clear's shriek at a rate that holds its sidebands.
    for (Cue c : {Cue::ShriekScream, Cue::DoorCreak, Cue::Whisper, Cue::GhostWail, Cue::Moan, Cue::MaleScream,
                  Cue::Cackle, Cue::ShortScream, Cue::RowShriek}) {
        EXPECT_EQ(entry(c).wave().wBitsPerSample, 16) << scene::cueName(c);
    }
    EXPECT_GE(entry(Cue::Whisper).wave().nSamplesPerSec, 22050u);
    EXPECT_EQ(entry(Cue::RowShriek).wave().nSamplesPerSec, 44100u);
    EXPECT_LT(std::filesystem::file_size(ND_GAME_SOUND_LIBRARY), 8u * 1000 * 1000) << "a few megabytes";
}

// A stored sound's samples, every channel, as -1 … 1.
std::vector<float> storedSamples(const SoundEntry& e) {
    std::vector<float> v;
    const std::uint8_t* p = e.Data->data();
    if (e.wave().wBitsPerSample == 8) {
        for (std::size_t i = 0; i < e.Data->size(); ++i) v.push_back(static_cast<float>(p[i] - 128) / 128.0f);
    } else {
        for (std::size_t i = 0; i + 1 < e.Data->size(); i += 2)
            v.push_back(static_cast<float>(static_cast<std::int16_t>(p[i] | (p[i + 1] << 8))) / 32768.0f);
    }
    return v;
}

TEST_F(GameLibraryLevels, EverySoundEndsOnceItHasDiedAway) {
    for (const LevelTarget& t : kLevelTargets) {
        if (t.cue == Cue::TitleMusic) continue;  // a loop: its end leads into its start
        SCOPED_TRACE(std::string(scene::cueName(t.cue)));
        const SoundEntry e = entry(t.cue);
        const auto s = storedSamples(e);
        float peak = 0;
        for (float v : s) peak = std::max(peak, std::fabs(v));
        auto loudestOfLast = [&](double seconds) {
            const auto n = std::min(s.size(), static_cast<std::size_t>(seconds * e.wave().nSamplesPerSec) * e.wave().nChannels);
            float top = 0;
            for (std::size_t i = s.size() - n; i < s.size(); ++i) top = std::max(top, std::fabs(s[i]));
            return top;
        };
        // Its last 10 ms (a tenth of a shorter sound) are far down: it has
        // died away, or its own envelope has faded it out. Its very last
        // sample is 60 dB down.
        const double seconds = static_cast<double>(s.size()) / e.wave().nChannels / e.wave().nSamplesPerSec;
        EXPECT_LE(loudestOfLast(std::min(0.01, seconds / 10.0)), peak * 0.1f) << "-20 dB";
        EXPECT_LE(std::fabs(s.back()), peak * 0.001f + 1.0f / 32768.0f) << "-60 dB";
    }
}

TEST_F(GameLibraryLevels, NothingLiesBelowThirtyHertz) {
    for (const LevelTarget& t : kLevelTargets) {
        SCOPED_TRACE(std::string(scene::cueName(t.cue)));
        const auto s = play(t.cue);
        // Everything under 25 Hz, through four low-pass sections.
        std::array<Biquad, 4> low{Biquad::lowPass(kRate, 25.0), Biquad::lowPass(kRate, 25.0),
                                  Biquad::lowPass(kRate, 25.0), Biquad::lowPass(kRate, 25.0)};
        double all = 0, under = 0;
        for (std::size_t i = 0; i < s.size(); i += 2) {
            float v = s[i];
            all += static_cast<double>(v) * v;
            for (Biquad& f : low) v = f.process(v);
            under += static_cast<double>(v) * v;
        }
        EXPECT_LT(10.0 * std::log10(under / all), -30.0);
    }
}

TEST_F(GameLibraryLevels, EverySoundStartsAndEndsAtSilence) {
    // Played from its beginning, no sound starts with a step; none stops
    // with one; the title music's start and end too, as its join fades them.
    for (const LevelTarget& t : kLevelTargets) {
        SCOPED_TRACE(std::string(scene::cueName(t.cue)));
        const SoundEntry e = entry(t.cue);
        const auto s = storedSamples(e);
        const std::size_t channels = e.wave().nChannels;
        ASSERT_GE(s.size(), 2 * channels);
        for (std::size_t c = 0; c < channels; ++c) {
            EXPECT_EQ(s[c], 0.0f) << "first frame, channel " << c;
            EXPECT_EQ(s[s.size() - channels + c], 0.0f) << "last frame, channel " << c;
        }
    }
}

TEST_F(GameLibraryLevels, TheTitleMusicLoopsWithoutAGapOrAClick) {
    // As the mixer joins it: its last kJoinFrames play under its first, and
    // the two add up to the loop; the step from the frame before the join
    // into the joined frames is no bigger than its ordinary steps.
    const SoundEntry e = entry(Cue::TitleMusic);
    ASSERT_EQ(e.wave().nChannels, 2);
    ASSERT_EQ(e.wave().wBitsPerSample, 16);
    const std::uint8_t* p = e.Data->data();
    const std::size_t values = e.Data->size() / 2;
    const std::size_t overlap = 2 * kJoinFrames / (kRate / e.wave().nSamplesPerSec);  // values, both channels
    auto stored = [&](std::size_t v) { return static_cast<int>(static_cast<std::int16_t>(p[2 * v] | (p[2 * v + 1] << 8))); };
    const std::size_t turn = values - overlap;
    // One turn of the loop as heard in the middle of a long play.
    auto at = [&](std::size_t v) { return v < overlap ? stored(v) + stored(turn + v) : stored(v); };
    std::vector<int> steps;
    for (std::size_t v = 2; v < turn; ++v) steps.push_back(std::abs(at(v) - at(v - 2)));
    std::sort(steps.begin(), steps.end());
    const int ordinary = steps[steps.size() * 999 / 1000];
    EXPECT_LE(std::abs(at(0) - at(turn - 2)), ordinary);
    EXPECT_LE(std::abs(at(1) - at(turn - 1)), ordinary);
    for (std::size_t v = 2; v < overlap + 2; ++v) EXPECT_LE(std::abs(at(v) - at(v - 2)), ordinary) << v;
    // No stretch of seconds with the music gone: its first and last three
    // seconds are about as loud as the whole.
    const auto s = play(Cue::TitleMusic);
    const double whole = measureLoudness(s, kRate).integrated;
    const std::size_t three = 2 * 3 * static_cast<std::size_t>(kRate);
    const std::size_t played = values * 2;  // twice the stored rate
    ASSERT_GE(s.size(), played);
    EXPECT_NEAR(measureLoudness(std::span(s).first(three), kRate).integrated, whole, 4.0);
    EXPECT_NEAR(measureLoudness(std::span(s).subspan(played - three, three), kRate).integrated, whole, 4.0);
}

}  // namespace
}  // namespace sound
