// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#pragma once
// The step that loads the game's sounds when the main window is activated:
//   1. read the library file into the library component;
//   2. attach the library to the audio component, making the buffers anew
//      from whatever the library then holds.
// A failure of step 1 does not skip step 2 (the buffers are then made from
// an empty library, so none exist). The caller shows
// "SFX-error. Reinstall!" and closes the window when this returns false.

#include <functional>
#include <string>

#include "sound/GameAudio.h"
#include "sound/SoundLib.h"

namespace sound {

// Where the game's library lives, relative to the working directory.
inline constexpr char kGameLibraryFile[] = "dat/snd.sdl";

// True when both steps succeeded.
[[nodiscard]] bool loadGameSounds(SoundLib& library, GameAudio& audio,
                                  const std::string& fileName = kGameLibraryFile);

// The same, making the buffer of sound `first` before the others:
// whenFirst runs as soon as it exists (GameAudio::SetSoundLibrary), and
// only for a file that was read. A ui::Error out of whenFirst counts as a
// failed attach.
[[nodiscard]] bool loadGameSounds(SoundLib& library, GameAudio& audio, const std::string& fileName, int first,
                                  const std::function<void()>& whenFirst);

}  // namespace sound
