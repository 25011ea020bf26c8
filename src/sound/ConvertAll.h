#pragma once
// Converts every sound of a library to the output format, spreading the
// work over a few threads so that making the buffers of a large library
// stays quick. The result is the same as converting one after another;
// sounds that go through SDL's converter are converted one at a time.

#include <exception>
#include <vector>

#include "sound/SoundEntry.h"

namespace sound {

struct Converted {
    std::vector<float> samples;
    // Set when this sound's conversion failed; rethrown by the caller in
    // library order, so the first bad sound is the one reported.
    std::exception_ptr error;
};

[[nodiscard]] std::vector<Converted> convertAll(const std::vector<SoundEntry>& sounds);

}  // namespace sound
