#pragma once
// Converts a sound's samples once, when its buffer is made, from its own
// format (8-bit unsigned or 16-bit signed PCM, mono or stereo, any rate
// from 100 to 200,000 Hz) to the output format. Any other format, or an
// inconsistent one, fails with ui::Error("CreateSoundBuffer Failed").

#include <vector>

#include "sound/SoundEntry.h"

namespace sound {

// Interleaved stereo float frames at the output rate. A trailing partial
// frame of the input is dropped.
[[nodiscard]] std::vector<float> convertToOutput(const SoundEntry& sound);

}  // namespace sound
