// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#include "sound/SoundLib.h"

#include "ui/Error.h"

namespace sound {

void SoundLib::LoadFromFile(const std::string& fileName) {
    FFileName.clear();
    sounds_.LoadFromFile(fileName);
    FFileName = fileName;
}

void SoundLib::Reload() {
    if (FFileName.empty()) {
        throw ui::Error("LoadFromFile must be called first");
    }
    // Copy first: LoadFromFile empties the name it is given by reference.
    const std::string fileName = FFileName;
    LoadFromFile(fileName);
}

}  // namespace sound
