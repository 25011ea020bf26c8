// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#pragma once
// The sound-library component: owns a SoundTable and remembers the file it
// was last loaded from, so that the audio side can drop the samples once
// they are in its buffers and read them again later.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "sound/SoundTable.h"

namespace sound {

class SoundLib {
public:
    [[nodiscard]] SoundTable& Sounds() { return sounds_; }
    [[nodiscard]] const SoundTable& Sounds() const { return sounds_; }
    // Copies the given table into the owned one.
    // Copies the given table into the owned one (whose samples then can no
    // longer be read again from a file: see ReadSamplesAgain).
    void SetSounds(const SoundTable& table) {
        table.AssignTo(sounds_);
        file_.reset();
        offsets_.clear();
    }

    // Forgets the file name, loads the file, and remembers the name only
    // when the load succeeded.
    void LoadFromFile(const std::string& fileName);
    // Loads the remembered file again; fails with
    // "LoadFromFile must be called first" when there is none.
    void Reload();
    [[nodiscard]] bool HasFile() const { return !FFileName.empty(); }
    [[nodiscard]] const std::string& FileName() const { return FFileName; }

    // The samples of sound `index` as the last load read them, read again
    // from the very file read then (held open: also once it was deleted or
    // replaced by another) into `into`, which holds their size. False when
    // the library was not loaded from a file since its table was last set,
    // or the bytes cannot be read; whether they are still the same bytes
    // is for the caller to check.
    bool ReadSamplesAgain(int index, SampleData& into) const;
    // True when the samples of all `count` sounds can be read again so.
    [[nodiscard]] bool CanReadSamplesAgain(int count) const {
        return file_ && count > 0 && offsets_.size() == static_cast<std::size_t>(count);
    }

private:
    SoundTable sounds_;
    std::string FFileName;
    // The file of the last load, and where each sound's samples lie in it.
    std::shared_ptr<const int> file_;
    std::vector<std::uint64_t> offsets_;
};

}  // namespace sound
