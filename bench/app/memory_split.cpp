// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

// What each part of the game holds in memory, measured as the growth of
// this process's resident set (/proc/self/smaps_rollup) as each is made the
// way the game makes it: the pictures (and what of them stays once the
// title's 1x pixels go, as at a scale), the sound buffers of the game's
// library (and the peak while they are made), and one 1920 x 1080 frame,
// the size of the window buffer the game composes into.
//
//   memory_split [path to dat/snd.sdl]

#include <malloc.h>

#include <cstdio>
#include <fstream>
#include <memory>
#include <string>

#include "app/ScenePictures.h"
#include "sound/GameAudio.h"
#include "sound/NullAudioDevice.h"
#include "sound/SoundLib.h"
#include "ui/Canvas.h"

namespace {

// A field of a /proc/self file, in kB.
long field(const char* file, const std::string& name) {
    std::ifstream in(file);
    std::string key;
    long value = 0;
    while (in >> key) {
        if (key == name) {
            in >> value;
            return value;
        }
        in.ignore(1 << 20, '\n');
    }
    return -1;
}

long rssKb() {
    malloc_trim(0);
    return field("/proc/self/smaps_rollup", "Rss:");
}

// Peak resident memory since the last reset.
long peakKb() { return field("/proc/self/status", "VmHWM:"); }
void resetPeak() { std::ofstream("/proc/self/clear_refs") << "5"; }

void row(const char* what, double mb, const char* note) { std::printf("%-58s %7.1f MB   %s\n", what, mb, note); }

}  // namespace

int main(int argc, char** argv) {
    const char* libraryFile = argc > 1 ? argv[1] : ND_GAME_SOUND_LIBRARY;
    const long base = rssKb();

    const scene::Pictures pictures = app::scenePictures();
    const long withPictures = rssKb();
    row("pictures, unpacked (the one copy the scene uses)", (withPictures - base) / 1024.0, "");
    // At a scale the title's picture is drawn from its copy at that scale
    // and lets go of its 1x pixels (those unpacked when drawn have none).
    pictures.Img0->drop();
    row("  of them still held once the title's 1x pixels go", (rssKb() - base) / 1024.0, "(at a scale other than 1)");

    sound::SoundLib lib;
    sound::GameAudio audio(std::make_unique<sound::NullAudioDevice>());
    resetPeak();
    const long beforeSounds = rssKb();
    lib.LoadFromFile(libraryFile);
    audio.SetSoundLibrary(&lib);
    const long peak = peakKb();
    const long withSounds = rssKb();
    row("sound buffers of the game's library", (withSounds - beforeSounds) / 1024.0, "(16-bit, own channels and rate)");
    row("  peak above that while they are read and made", (peak - withSounds) / 1024.0, "(one sound at a time)");

    const ui::Canvas frame(1920, 1080);  // black: every pixel written
    const long withFrame = rssKb();
    row("one 1920 x 1080 frame (the window buffer)", (withFrame - withSounds) / 1024.0, "");
    return 0;
}
