// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

// Loads arbitrary bytes as a library, makes the audio component's buffers
// from whatever it holds and mixes a few periods of every sound: any
// format, size, pan or volume must be either played or refused with an
// error, never read outside its samples.

#include <cstdint>
#include <cstdlib>
#include <memory>

#include "scene/Cues.h"
#include "sound/GameAudio.h"
#include "sound/MemoryStream.h"
#include "sound/NullAudioDevice.h"
#include "sound/OutputFormat.h"
#include "ui/Error.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    sound::SoundLib lib;
    sound::MemoryStream in({data, size});
    try {
        lib.Sounds().LoadFromStream(in);
    } catch (const ui::Error&) {
        return 0;
    }
    auto owned = std::make_unique<sound::NullAudioDevice>();
    sound::NullAudioDevice& device = *owned;
    sound::GameAudio audio(std::move(owned));
    try {
        audio.SetSoundLibrary(&lib);
    } catch (const ui::Error&) {
        if (audio.BufferCount() != 0) {
            std::abort();
        }
        return 0;
    }
    std::vector<float> period(sound::kPeriodFrames * 2);
    for (int i = 0; i < audio.BufferCount(); ++i) {
        audio.play(scene::cueAt(i));
    }
    for (int p = 0; p < 4; ++p) {
        device.pull(period);
        for (float v : period) {
            if (!(v >= -1.0f && v <= 1.0f)) {
                std::abort();
            }
        }
    }
    return 0;
}
