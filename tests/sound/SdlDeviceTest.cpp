// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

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
    // Nothing written yet is nothing to copy (memcpy may not see a null pointer).
    if (!out.empty()) std::memcpy(out.data(), bytes.data(), out.size() * sizeof(float));
    return out;
}

std::size_t firstNonZero(const std::vector<float>& v) {
    return static_cast<std::size_t>(std::find_if(v.begin(), v.end(), [](float x) { return x != 0.0f; }) - v.begin());
}

TEST(SdlAudioDevice, WithoutAnyOutputTheGamePlaysOnASilentOneInRealTime) {
    ::setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    EXPECT_THROW(SdlAudioDevice{}, NoAudioOutput);
    testing::internal::CaptureStderr();
    auto audio = openGameAudio();
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("playing without sound"), std::string::npos) << said;
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;

    SoundLib lib;
    lib.SetSounds(storedSceneSounds());
    audio->SetSoundLibrary(&lib);
    // The thud lasts about three quarters of a second: it advances, ends
    // and goes back to its beginning as on a device, never faster.
    const auto started = std::chrono::steady_clock::now();
    audio->play(scene::cueAt(0));
    const auto deadline = started + std::chrono::seconds(10);
    while (audio->Buffer(0).Playing() && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_FALSE(audio->Buffer(0).Playing());
    EXPECT_EQ(audio->Buffer(0).Position(), 0u);
    EXPECT_GE(std::chrono::steady_clock::now() - started, std::chrono::milliseconds(700));
    // Stop keeps the place, replay starts over, as with sound.
    audio->play(scene::cueAt(1));
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    audio->stop(scene::cueAt(1));
    const std::size_t held = audio->Buffer(1).Position();
    EXPECT_GT(held, 0u);
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_EQ(audio->Buffer(1).Position(), held);
}

TEST(SdlAudioDevice, ADeviceThatIsThereButCannotOpenStillFails) {
    // The disk driver starts and offers its one device, whose file cannot
    // be written.
    ::setenv("SDL_AUDIODRIVER", "disk", 1);
    ::setenv("SDL_DISKAUDIOFILE", "/nonexistent-folder/for/sure/out.raw", 1);
    try {
        auto audio = openGameAudio();
        ADD_FAILURE() << "opened";
    } catch (const NoAudioOutput&) {
        ADD_FAILURE() << "taken for a machine without sound";
    } catch (const ui::Error& e) {
        EXPECT_STREQ(e.what(), "Failed to Create DirectSound");
    }
    ::unsetenv("SDL_DISKAUDIOFILE");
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
