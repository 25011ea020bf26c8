// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

// The library stored with the scene and the game's own library file.

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <memory>

#include "scene/Cues.h"
#include "sound/GameAudio.h"
#include "sound/MemoryStream.h"
#include "sound/NullAudioDevice.h"
#include "sound/StoredSounds.h"
#include "sound/synth/Libraries.h"

namespace sound {
namespace {

// Checks the two libraries the game ships with: the one embedded with the scene and the one in a
// file. Each is read into a table and written out again, which must give the identical bytes. The
// embedded one must also equal what the synth produces. Other tests hand a library to the audio
// component over a silent device and pull samples from it, to show that the sounds turn into
// buffers and can be heard.
std::vector<std::uint8_t> saved(const SoundTable& table) {
    MemoryStream out;
    table.SaveToStream(out);
    return out.bytes();
}

TEST(SceneLibrary, HoldsThudKnockAndGustInTheirExactFormats) {
    const auto bytes = storedSceneSoundBytes();
    // The sum of the parts: 8 bytes of head, three record headers of 44, and 8188 + 6582 + 281484
    // bytes of samples.
    EXPECT_EQ(bytes.size(), 296394u);
    const SoundTable table = storedSceneSounds();
    EXPECT_EQ(table.FSignature(), SoundTable::kSignature);
    ASSERT_EQ(table.FCount(), 3);

    struct Expected {
        const char* name;
        WaveFormat format;
        std::int32_t dataSize;
    };
    // Dividing the size by the bytes per second gives the length: about 0.74 s for the thud, 0.60
    // s for the knock and 1.60 s for the gust.
    const Expected expected[] = {
        {"Thud", {1, 1, 11025, 11025, 1, 8, 0}, 8188},
        {"Knock", {1, 1, 11025, 11025, 1, 8, 0}, 6582},
        {"Gust", {1, 2, 44100, 176400, 4, 16, 0}, 281484},
    };
    for (int i = 0; i < 3; ++i) {
        const SoundEntry e = table.GetSound(i);
        EXPECT_EQ(e.name(), expected[i].name);
        EXPECT_EQ(e.wave(), expected[i].format) << expected[i].name;
        EXPECT_EQ(e.Pan, 0);
        EXPECT_EQ(e.Volume, 0);
        EXPECT_EQ(e.DataSize, expected[i].dataSize);
        EXPECT_EQ(e.Data->size(), static_cast<std::size_t>(expected[i].dataSize));
    }
}

// Once read into a table the stored bytes give their pages back to the
// system: read again they are the same, and so is the library.
TEST(SceneLibrary, ReadsTheSameOnceItsPagesWentBack) {
    const auto bytes = storedSceneSoundBytes();
    // Copied before this test builds a table, so there is something to compare with that doesn't
    // depend on the stored pages.
    const std::vector<std::uint8_t> before(bytes.begin(), bytes.end());
    const std::vector<std::uint8_t> first = saved(storedSceneSounds());
    EXPECT_EQ(std::vector<std::uint8_t>(bytes.begin(), bytes.end()), before);
    EXPECT_EQ(saved(storedSceneSounds()), first);
    EXPECT_EQ(first, before);
}

TEST(SceneLibrary, WritesBackByteForByte) {
    const auto bytes = storedSceneSoundBytes();
    EXPECT_EQ(saved(storedSceneSounds()), std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
}

TEST(SceneLibrary, IsWhatTheSynthMakesEveryTime) {
    const auto bytes = storedSceneSoundBytes();
    const std::vector<std::uint8_t> embedded(bytes.begin(), bytes.end());
    // Run twice because a generator that carried state from one call to the next would match only
    // once. Since the comparison is byte for byte, a change to the synth's output also needs new
    // embedded bytes.
    EXPECT_EQ(saved(synth::makeSceneLibrary()), embedded);
    EXPECT_EQ(saved(synth::makeSceneLibrary()), embedded);
}

TEST(SceneLibrary, PlaysThroughTheAudioComponent) {
    auto owned = std::make_unique<NullAudioDevice>();
    // Taken before the move, after which owned is null. The reference is good for as long as
    // audio, which owns the device from then on.
    NullAudioDevice& device = *owned;
    GameAudio audio(std::move(owned));
    SoundLib lib;
    lib.SetSounds(storedSceneSounds());
    audio.SetSoundLibrary(&lib);
    ASSERT_EQ(audio.BufferCount(), 3);
    EXPECT_EQ(lib.Sounds().FCount(), 3) << "not from a file: the samples stay";
    audio.play(scene::cueAt(2));  // the gust
    float loudest = 0;
    // One second of output, which ends before the gust does.
    for (float v : device.pull(44100)) {
        // The absolute value counts, since the loudest point may be a negative swing.
        loudest = std::max(loudest, std::fabs(v));
    }
    EXPECT_GT(loudest, 0.1f);
}

// Loads the file once for the whole suite. The tests share that one library, so none may change
// it: those that need to hand a library to the audio component make a copy.
class GameLibraryFile : public testing::Test {
protected:
    static void SetUpTestSuite() {
        lib = std::make_unique<SoundLib>();
        lib->LoadFromFile(ND_GAME_SOUND_LIBRARY);
    }
    static void TearDownTestSuite() { lib.reset(); }
    static std::unique_ptr<SoundLib> lib;
};

std::unique_ptr<SoundLib> GameLibraryFile::lib;

TEST_F(GameLibraryFile, HoldsASoundForEveryCue) {
    const SoundTable& table = lib->Sounds();
    // Must stop the test if it fails, because the second loop fetches a sound for every cue
    // number. The file may hold more sounds than there are cues.
    ASSERT_GE(table.FCount(), scene::CueCount);
    for (int i = 0; i < table.FCount(); ++i) {
        EXPECT_GE(table.GetSound(i).DataSize, 1) << i;
    }
    // Where the game plays nothing, the library's placeholder carries the
    // cue's name, and only there: the file and the cue table count alike.
    for (int n = 0; n < scene::CueCount; ++n) {
        const std::string_view cue = scene::cueName(scene::cueAt(n));
        const std::string stored = table.GetSound(n).name();
        if (cue.starts_with("Unused"))
            EXPECT_EQ(stored, cue) << n;
        else
            EXPECT_FALSE(stored.starts_with("Unused")) << cue;
    }
}

TEST_F(GameLibraryFile, EverySoundBecomesABufferAndTheTitleMusicIsLong) {
    auto owned = std::make_unique<NullAudioDevice>();
    GameAudio audio(std::move(owned));
    SoundLib copy;
    // Besides protecting the shared library, the copy has no file name, so its samples stay in
    // place and can still be counted after SetSoundLibrary.
    copy.SetSounds(lib->Sounds());
    audio.SetSoundLibrary(&copy);
    ASSERT_EQ(audio.BufferCount(), copy.Sounds().FCount());
    // Buffers count frames at the output rate of 44100, so 20 seconds are 882000 frames.
    const double titleSeconds = static_cast<double>(audio.Buffer(scene::cueNumber(scene::Cue::TitleMusic)).Frames()) / 44100.0;
    EXPECT_GE(titleSeconds, 20.0);
    // Sounds the game plays are long enough to be heard.
    for (int n = 0; n < scene::CueCount; ++n) {
        const std::string_view name = scene::cueName(scene::cueAt(n));
        if (name.starts_with("Unused")) continue;
        // 1000 frames are about 23 ms.
        EXPECT_GE(audio.Buffer(n).Frames(), 1000u) << name;
    }
}

TEST_F(GameLibraryFile, TitleMusicIsHeardWithinItsFirstSecond) {
    auto owned = std::make_unique<NullAudioDevice>();
    NullAudioDevice& device = *owned;
    GameAudio audio(std::move(owned));
    SoundLib copy;
    copy.SetSounds(lib->Sounds());
    audio.SetSoundLibrary(&copy);
    audio.play(scene::Cue::TitleMusic);
    double energy = 0;
    for (float v : device.pull(44100)) {
        energy += static_cast<double>(v) * v;
    }
    // The root mean square over 44100 frames of two channels, hence 88200. Unlike a peak it is not
    // satisfied by a click: a single full-scale sample in silence would give only about 0.003.
    EXPECT_GT(std::sqrt(energy / 88200.0), 0.02);
}

TEST_F(GameLibraryFile, WritesBackByteForByte) {
    std::ifstream file(ND_GAME_SOUND_LIBRARY, std::ios::binary);
    // The extra parentheses keep the compiler from reading this line as a function declaration.
    const std::vector<std::uint8_t> original((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    // Relies on the earlier tests having left the shared library as it was loaded.
    EXPECT_EQ(saved(lib->Sounds()), original);
}

}  // namespace
}  // namespace sound
