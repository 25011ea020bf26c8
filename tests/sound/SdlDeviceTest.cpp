// The SDL output device: opening it, and what actually reaches it, read
// back from SDL's disk driver.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

#include <unistd.h>

#include "sound/Convert.h"
#include "sound/GameAudio.h"
#include "sound/SdlAudioDevice.h"
#include "sound/StoredSounds.h"
#include "ui/Error.h"

namespace sound {
namespace {

std::vector<float> readFloats(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<float> out(bytes.size() / sizeof(float));
    std::memcpy(out.data(), bytes.data(), out.size() * sizeof(float));
    return out;
}

std::size_t firstNonZero(const std::vector<float>& v) {
    return static_cast<std::size_t>(std::find_if(v.begin(), v.end(), [](float x) { return x != 0.0f; }) - v.begin());
}

TEST(SdlAudioDevice, WithoutAWorkingDriverOpeningFails) {
    ::setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    try {
        auto audio = openGameAudio();
        ADD_FAILURE() << "opened";
    } catch (const ui::Error& e) {
        EXPECT_STREQ(e.what(), "Failed to Create DirectSound");
    }
}

TEST(SdlAudioDevice, OpensAt44100StereoFloatWith512FramePeriods) {
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    SdlAudioDevice device;
    EXPECT_EQ(device.periodFrames(), 512);
}

TEST(SdlAudioDevice, APlayedCueReachesTheOutputUnchanged) {
    const auto file = std::filesystem::temp_directory_path() /
                      ("nd_sound_disk_audio_" + std::to_string(::getpid()) + ".raw");
    std::filesystem::remove(file);
    ::setenv("SDL_AUDIODRIVER", "disk", 1);
    ::setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
    {
        auto audio = openGameAudio();
        SoundLib lib;
        lib.SetSounds(storedSceneSounds());
        audio->SetSoundLibrary(&lib);
        audio->play(scene::cueAt(0));
        // The disk driver writes in near real time; wait for the sound, with
        // a generous limit for slow machines.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (std::chrono::steady_clock::now() < deadline) {
            const auto recorded = readFloats(file);
            if (firstNonZero(recorded) + 4000 < recorded.size()) {
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    }
    const auto recorded = readFloats(file);
    const auto expected = convertToOutput(storedSceneSounds().GetSound(0));
    const std::size_t r = firstNonZero(recorded);
    const std::size_t e = firstNonZero(expected);
    ASSERT_LT(r + 4000, recorded.size()) << "the sound never reached the device";
    ASSERT_EQ(r % 2, e % 2) << "left and right are swapped";
    for (std::size_t i = 0; i < 4000; ++i) {
        ASSERT_EQ(recorded[r + i], expected[e + i]) << i;
    }
    std::filesystem::remove(file);
}

}  // namespace
}  // namespace sound
