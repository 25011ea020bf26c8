// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

// Loading the game's library at activation, and what the title music
// request then does: the two ways the game ends with a message.

#include <gtest/gtest.h>

#include <filesystem>

#include "../support/TempFolder.h"
#include "CaseName.h"
#include "LibraryBytes.h"
#include "scene/Cues.h"
#include "sound/LoadGameSounds.h"
#include "sound/NullAudioDevice.h"
#include "sound/StoredSounds.h"
#include "ui/Error.h"

namespace sound {
namespace {

using test::LibraryBytes;

// A library of this many sounds ends just before the title music.
constexpr int kTitleMusic = scene::cueNumber(scene::Cue::TitleMusic);

std::vector<std::uint8_t> libraryOf(int sounds) {
    LibraryBytes b;
    b.head("SL10", sounds);
    for (int i = 0; i < sounds; ++i) {
        b.pcm(1, 11025, 8, "S", 0, 0, {128, 200, 128});
    }
    return b.bytes();
}

struct Case {
    const char* what;
    std::vector<std::uint8_t> file;  // empty: no file at all
    bool loads;
    int buffers;
    bool titleMusicPlays;
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.what; }

class LoadGameSounds : public testing::TestWithParam<Case> {
protected:
    void SetUp() override {
        path_ = folder_ / "snd.sdl";
        if (!GetParam().file.empty()) {
            test::writeFile(path_, GetParam().file);
        }
    }
    testsupport::TempFolder folder_{"nd-sound-load"};
    std::filesystem::path path_;
};

TEST_P(LoadGameSounds, ReportsFailureAndLeavesOnlyWhatLoaded) {
    const Case& c = GetParam();
    GameAudio audio(std::make_unique<NullAudioDevice>());
    // What the scene holds before activation.
    SoundLib lib;
    lib.SetSounds(storedSceneSounds());
    audio.SetSoundLibrary(&lib);

    EXPECT_EQ(loadGameSounds(lib, audio, path_.string()), c.loads);
    EXPECT_EQ(audio.BufferCount(), c.buffers);
    EXPECT_EQ(audio.SoundLibrary(), &lib);
    if (c.titleMusicPlays) {
        EXPECT_NO_THROW(audio.play(scene::Cue::TitleMusic));
    } else {
        EXPECT_THROW(audio.play(scene::Cue::TitleMusic), ui::Error);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Files, LoadGameSounds,
    // A file that cannot be opened leaves the scene's three sounds in the
    // library, so they become the buffers; the title music is not among them.
    testing::Values(Case{"missing", {}, false, 3, false},
                    Case{"not a library", {'R', 'I', 'F', 'F', 0, 0, 0, 0}, false, 0, false},
                    Case{"truncated", LibraryBytes().head("SL10", scene::CueCount).bytes(), false, 0, false},
                    Case{"eleven sounds", libraryOf(kTitleMusic), true, kTitleMusic, false},
                    Case{"twelve sounds", libraryOf(kTitleMusic + 1), true, kTitleMusic + 1, true},
                    Case{"a full library", libraryOf(scene::CueCount), true, scene::CueCount, true},
                    Case{"a sound the device refuses",
                         LibraryBytes().head("SL10", 1).pcm(1, 11025, 24, "Bad", 0, 0, {1, 2, 3}).bytes(), false,
                         0, false}),
    [](const testing::TestParamInfo<Case>& info) { return test::caseName(info.param.what); });

TEST(GameLibraryFileName, IsTheDatFolderBesideTheProgram) {
    EXPECT_STREQ(kGameLibraryFile, "dat/snd.sdl");
}

}  // namespace
}  // namespace sound
