// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

// Writes the game's sound library or the library stored with the scene.
// Two runs, so that the build embeds the scene's library (made in a moment)
// while the game's (levelled by loudness, half a minute) is still being
// made.
//
//   nd_make_sound_library game <game library file>
//   nd_make_sound_library scene <scene library file>

#include <cstdio>
#include <exception>
#include <stdexcept>
#include <string>

#include "sound/FileStream.h"
#include "sound/SoundTable.h"
#include "sound/synth/Libraries.h"

namespace {

void save(const sound::SoundTable& table, const std::string& fileName) {
    // Write beside the target and rename, so an interrupted build never
    // leaves half a library behind.
    const std::string partial = fileName + ".part";
    {
        sound::FileStream out(partial, sound::FileStream::Mode::Create);
        table.SaveToStream(out);
        out.flush();
    }
    if (std::rename(partial.c_str(), fileName.c_str()) != 0) {
        throw std::runtime_error("cannot rename " + partial + " to " + fileName);
    }
}

}  // namespace

int main(int argc, char** argv) {
    const std::string which = argc == 3 ? argv[1] : "";
    if (which != "game" && which != "scene") {
        std::fprintf(stderr, "usage: %s game|scene <library file>\n", argv[0]);
        return 2;
    }
    try {
        save(which == "game" ? sound::synth::makeGameLibrary() : sound::synth::makeSceneLibrary(), argv[2]);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s: %s\n", argv[0], e.what());
        return 1;
    }
    return 0;
}
