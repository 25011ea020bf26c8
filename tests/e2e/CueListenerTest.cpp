// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

// The listener on recordings made here, where it is known what sounds when.

#include "CueListener.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <string>
#include <vector>

#include "../support/TempFolder.h"
#include "CueTones.h"

namespace {

using scene::Cue;

// A recording in the disk driver's layout: two float channels at 44100 Hz.
class Recording {
public:
    // Starts as silence. The one buffer goes to both channels, so the listener's mean of the two
    // gives back the same level.
    explicit Recording(double seconds) : left_(static_cast<std::size_t>(seconds * e2e::kSampleRate), 0.0f) {}
    // Adds the cue's tone from `at` for `seconds`, at the library's level
    // times `level`.
    void tone(scene::Cue cue, double at, double seconds, double level = 1.0) {
        const auto first = static_cast<std::size_t>(at * e2e::kSampleRate);
        const auto n = static_cast<std::size_t>(seconds * e2e::kSampleRate);
        // A tone that runs past the end is cut off there. Samples are added, not set, so tones at
        // the same time mix.
        for (std::size_t i = 0; i < n && first + i < left_.size(); ++i) {
            const double t = static_cast<double>(i) / e2e::kSampleRate;
            left_[first + i] += static_cast<float>(level * e2e::kToneAmplitude *
                                                   std::sin(2.0 * std::numbers::pi * e2e::toneHz(cue) * t));
        }
    }
    // Writes bare samples without a header, as the listener counts its offsets from byte 0. The
    // stream closes on return, so the file is complete before it is read. The file lies in this
    // object's own folder, so keep the Recording alive while listening.
    std::string save(const std::string& name) const {
        const auto path = (folder_ / name).string();
        std::ofstream out(path, std::ios::binary);
        for (float v : left_) {
            out.write(reinterpret_cast<const char*>(&v), sizeof v);
            out.write(reinterpret_cast<const char*>(&v), sizeof v);
        }
        return path;
    }

private:
    std::vector<float> left_;
    testsupport::TempFolder folder_{"nd-cue-listener"};
};

TEST(CueListener, HearsEachToneWhereItSoundsAndNoNeighbour) {
    Recording r(3.0);
    r.tone(Cue::WindLoop, 0.0, 3.0);  // a background loop all the time
    r.tone(Cue::StartToll, 0.5, 0.3);
    r.tone(Cue::RowShriek, 1.5, 0.3);
    r.tone(Cue::Unused16, 1.5, 0.3);  // the next pitch up, at the same time
    const std::string path = r.save("cue_listener_each.raw");
    // In library order: WindLoop comes last although it sounds first.
    EXPECT_EQ(e2e::cuesPresent(path, 0.0, 3.0), (std::vector<Cue>{Cue::StartToll, Cue::RowShriek, Cue::Unused16, Cue::WindLoop}));
    EXPECT_EQ(e2e::cuesPresent(path, 0.4, 0.9), (std::vector<Cue>{Cue::StartToll, Cue::WindLoop}));
    // The shrieks at 1.5 fall within the half second of margin that is analysed after the window,
    // yet must not be reported.
    EXPECT_EQ(e2e::cuesPresent(path, 1.0, 1.4), (std::vector<Cue>{Cue::WindLoop}));
    EXPECT_EQ(e2e::cuesPresent(path, 2.0, 3.0), (std::vector<Cue>{Cue::WindLoop}));
}

TEST(CueListener, OnsetIsWhereTheSoundStartsWithinTheWindow) {
    Recording r(4.0);
    r.tone(Cue::TitleMusic, 1.0, 2.5);
    const std::string path = r.save("cue_listener_onset.raw");
    const auto at = e2e::cueOnset(path, Cue::TitleMusic, 0.0, 4.0);
    ASSERT_TRUE(at);
    // Frames are 10 ms apart and 46 ms long, so the onset cannot be exact to the sample.
    EXPECT_NEAR(*at, 1.0, 0.03);
    // Already sounding at the window's start: no onset there.
    EXPECT_FALSE(e2e::cueOnset(path, Cue::TitleMusic, 1.5, 4.0));
    EXPECT_FALSE(e2e::cueOnset(path, Cue::HighScoreSting, 0.0, 4.0));
}

// The 0.15 s of silence between bursts is some 15 frames, far more than the gap a run may bridge,
// so each burst stays a run of its own.
TEST(CueListener, CountsShortBurstsAQuarterOfASecondApart) {
    Recording r(3.0);
    for (int i = 0; i < 7; ++i) r.tone(Cue::ShiftClick, 0.5 + 0.25 * i, 0.1);
    const std::string path = r.save("cue_listener_bursts.raw");
    EXPECT_EQ(e2e::cueStarts(path, Cue::ShiftClick, 0.0, 3.0), 7);
    // The bursts at 0.5, 0.75 and 1.0 start in the window; the one at 1.25 is analysed as margin
    // but not counted.
    EXPECT_EQ(e2e::cueStarts(path, Cue::ShiftClick, 0.0, 1.1), 3);
}

TEST(CueListener, IgnoresSoundsWellBelowTheToneLevel) {
    Recording r(2.0);
    // A tenth of the level is 0.008, below the 0.027 at which a frame hears a cue, even though it
    // sounds for a full second.
    r.tone(Cue::ShriekScream, 0.5, 1.0, 0.1);
    r.tone(Cue::DoorCreak, 0.5, 1.0, 1.0);
    const std::string path = r.save("cue_listener_quiet.raw");
    EXPECT_EQ(e2e::cuesPresent(path, 0.0, 2.0), (std::vector<Cue>{Cue::DoorCreak}));
}

TEST(CueListener, TimelineMarksEveryTenthOfASecond) {
    Recording r(1.0);
    r.tone(Cue::CloudWhoosh, 0.3, 0.3);
    const std::string path = r.save("cue_listener_timeline.raw");
    const auto timeline = e2e::cueTimeline(path);
    // Entry 8 is read below, so stop here if the timeline is shorter.
    ASSERT_GE(timeline.size(), 9u);
    // The tone lasts from 0.3 to 0.6. Entries 1, 4 and 8 cover the tenths from 0.1, 0.4 and 0.8,
    // clear of its edges, where a frame can hear it slightly before it starts or after it ends.
    EXPECT_TRUE(timeline[1].second.empty());
    EXPECT_EQ(timeline[4].second, std::vector<Cue>{Cue::CloudWhoosh});
    EXPECT_TRUE(timeline[8].second.empty());
}

}  // namespace
