// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#pragma once
// The sound-library component: owns a SoundTable and remembers the file it
// was last loaded from, so that the audio side can drop the samples once
// they are in its buffers and read them again later.

#include <string>

#include "sound/SoundTable.h"

namespace sound {

class SoundLib {
public:
    [[nodiscard]] SoundTable& Sounds() { return sounds_; }
    [[nodiscard]] const SoundTable& Sounds() const { return sounds_; }
    // Copies the given table into the owned one.
    void SetSounds(const SoundTable& table) { table.AssignTo(sounds_); }

    // Forgets the file name, loads the file, and remembers the name only
    // when the load succeeded.
    void LoadFromFile(const std::string& fileName);
    // Loads the remembered file again; fails with
    // "LoadFromFile must be called first" when there is none.
    void Reload();
    [[nodiscard]] bool HasFile() const { return !FFileName.empty(); }
    [[nodiscard]] const std::string& FileName() const { return FFileName; }

private:
    SoundTable sounds_;
    std::string FFileName;
};

}  // namespace sound
