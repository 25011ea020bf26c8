// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

// Prints the loudness and true peak of every cue of the game's library as
// the player hears it, and of every group of cues the game starts together,
// each beside its target, with each sound's format and size.
//
//   nd_sound_levels [path to dat/snd.sdl]

#include <array>
#include <cmath>
#include <vector>
#include <cstdio>
#include <filesystem>
#include <string>

#include "sound/PlayedCues.h"
#include "sound/SoundLib.h"
#include "sound/synth/LevelTargets.h"
#include "sound/synth/Leveller.h"
#include "sound/synth/Listening.h"
#include "sound/synth/Offsets.h"
#include "sound/synth/Loudness.h"

namespace {

using namespace sound::synth;

// This only marks a printed row: an OUT leaves the exit status at 0.
const char* verdict(bool ok) {
    return ok ? "ok" : "OUT";
}

}  // namespace

int main(int argc, char** argv) {
    const char* file = argc > 1 ? argv[1] : ND_GAME_SOUND_LIBRARY;
    try {
        sound::SoundLib lib;
        lib.LoadFromFile(file);
        // Formats first: the buffers drop the samples of a library from a file.
        std::printf("library %s: %.2f MB\n", file, static_cast<double>(std::filesystem::file_size(file)) / 1e6);
        std::printf("%-15s %-17s %6s %8s | %-10s %7s %7s | %7s %s\n", "cue", "format", "s", "bytes", "measure",
                    "LUFS", "target", "dBTP", "");
        // Rows own their text and numbers, so the table can still be printed after playTogether
        // has run on the library. They are filled in the order of kLevelTargets with none skipped,
        // because the later loops pair rows[i] with kLevelTargets[i].
        struct Row {
            std::string name, format;
            double seconds;
            long bytes;
        };
        std::vector<Row> rows;
        for (const LevelTarget& t : kLevelTargets) {
            const sound::SoundEntry e = lib.Sounds().GetSound(scene::cueNumber(t.cue));
            const sound::WaveFormat f = e.wave();
            char format[64];
            std::snprintf(format, sizeof format, "%u Hz %u-bit %s", f.nSamplesPerSec, f.wBitsPerSample,
                          f.nChannels == 2 ? "st" : "mono");
            // The length is data bytes over bytes per second: 88,200 bytes of 22,050 Hz 16-bit
            // mono, at 44,100 bytes a second, give 2.00 s.
            rows.push_back({std::string(scene::cueName(t.cue)), format,
                            static_cast<double>(e.DataSize) / f.nAvgBytesPerSec, e.DataSize});
        }
        for (std::size_t i = 0; i < kLevelTargets.size(); ++i) {
            const LevelTarget& t = kLevelTargets[i];
            const scene::Cue one[] = {t.cue};
            const auto played = sound::playTogether(lib, one);
            const Loudness l = measureLoudness(played, 44100);
            // Each target says which measure it is written in, and the value must be picked to
            // match: the highest momentary loudness or the integrated one.
            const double v = t.measure == Measure::Momentary ? l.momentaryMax : l.integrated;
            // Loudness can fail on either side of its target, while the true peak has only an
            // upper limit. With a target of -20 and a tolerance of 1, say, both -21.5 and -18.5
            // are OUT, and -20.8 is ok if the peak is at or under the ceiling.
            const bool ok = std::fabs(v - t.lufs) <= kLevelTolerance && l.truePeak <= kTruePeakCeiling;
            std::printf("%-15s %-17s %6.2f %8ld | %-10s %7.1f %7.1f | %7.1f %s\n", rows[i].name.c_str(),
                        rows[i].format.c_str(), rows[i].seconds, rows[i].bytes,
                        t.measure == Measure::Momentary ? "momentary" : "integrated", v, t.lufs, l.truePeak,
                        verdict(ok));
        }
        std::printf("\nsmall speaker (%.0f Hz high-pass, 12 dB an octave; goal: at most %.0f LU lost) and mono "
                    "(left and right summed; goal: stereo cues at most %.0f LU lost):\n",
                    kSmallSpeakerHz, kSmallSpeakerMaxLoss, kMonoMaxLoss);
        std::printf("%-15s %12s %10s\n", "cue", "small spk LU", "mono LU");
        for (std::size_t i = 0; i < kLevelTargets.size(); ++i) {
            const LevelTarget& t = kLevelTargets[i];
            const scene::Cue one[] = {t.cue};
            const auto played = sound::playTogether(lib, one);
            // The channel count is read back from the format text, which ends in "st" for two
            // channels and in "mono" otherwise, so changing that wording changes this test. A cue
            // that is not stereo keeps the dash.
            const bool stereo = rows[i].format.ends_with("st");
            char mono[32] = "-";
            if (stereo) std::snprintf(mono, sizeof mono, "%.1f", monoLoss(played, t.measure));
            std::printf("%-15s %12.1f %10s\n", std::string(scene::cueName(t.cue)).c_str(),
                        smallSpeakerLoss(played, t.measure), mono);
        }
        std::printf("\ngroups started together (true peak ceiling %.1f dBTP):\n", kTruePeakCeiling);
        for (const CueGroup& g : kStartedTogether) {
            const auto played = sound::playTogether(lib, std::span(g.cues.data(), static_cast<std::size_t>(g.count)));
            const Loudness l = measureLoudness(played, 44100);
            std::printf("%-28s momentary max %6.1f LUFS, integrated %6.1f LUFS, true peak %5.1f dBTP %s\n", g.what,
                        l.momentaryMax, l.integrated, l.truePeak, verdict(l.truePeak <= kTruePeakCeiling));
        }
        std::printf("\ncues started in turn, at the worst offset from 0 to %d ms (as stored, before the master stage; "
                    "ceiling %.1f dBTP):\n", kLongestOffsetMs, kTruePeakCeiling);
        // The rest works on stored samples, which the first library has dropped once buffers were
        // made from it, so the file is read a second time.
        sound::SoundLib again;
        again.LoadFromFile(file);
        std::array<std::vector<float>, scene::CueCount> played;
        // Both counts bound the loop: a library with fewer sounds leaves the remaining vectors
        // empty, and the extra sounds of a larger one are passed over.
        for (int n = 0; n < again.Sounds().FCount() && n < scene::CueCount; ++n) {
            played[static_cast<std::size_t>(n)] = playedAt44100(again.Sounds().GetSound(n));
        }
        // Without the written return type the lambda would return a copy of the whole vector. The
        // reference points into played, which must outlive every use of it.
        const PlayedCue of = [&](scene::Cue c) -> const std::vector<float>& {
            return played[static_cast<std::size_t>(scene::cueNumber(c))];
        };
        // The same groups as above, now summed from the stored samples, so the two peaks printed
        // for a group can differ.
        for (const CueGroup& g : kStartedTogether) {
            const double peak = measureLoudness(mixOf(placeGroup(g, of), of), 44100).truePeak;
            std::printf("%-34s at once         true peak %5.1f dBTP %s\n", g.what, peak, verdict(peak <= kTruePeakCeiling));
        }
        // Only the offset with the highest peak is printed and judged.
        for (const CueSequence& q : kStartedInTurn) {
            const WorstOffset w = worstOffset(q, of);
            std::printf("%-34s worst at %4d ms true peak %5.1f dBTP %s\n", q.what, w.offsetMs, w.truePeak,
                        verdict(w.truePeak <= kTruePeakCeiling));
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "nd_sound_levels: %s\n", e.what());
        return 1;
    }
    return 0;
}
