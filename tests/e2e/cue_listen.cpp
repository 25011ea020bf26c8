// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

// Tells which cues of the tone library sounded when in a recording of the
// game's output (see CueListener.h). Times are seconds of the recording.
//
//   cue_listen present  RAW FROM TO        the cues heard in the window, as "ShiftClick WindLoop"
//   cue_listen onset    RAW CUE FROM TO    when the cue starts sounding in the window, or "none"
//   cue_listen bursts   RAW CUE FROM TO    how many times the cue starts sounding in the window
//   cue_listen timeline RAW                every 0.1 s, the cues heard

#include <cstdio>
#include <exception>
#include <stdexcept>
#include <string>
#include <vector>

#include "CueListener.h"
#include "scene/Cues.h"

namespace {

// Cues are named as in the game's cue table.
std::string joined(const std::vector<scene::Cue>& cues, const char* before, const char* between) {
    std::string s;
    for (std::size_t i = 0; i < cues.size(); ++i) s += (i ? between : before) + std::string(scene::cueName(cues[i]));
    return s;
}

scene::Cue cueArg(const std::string& s) {
    for (int n = 0; n < scene::CueCount; ++n)
        if (scene::cueName(scene::cueAt(n)) == s) return scene::cueAt(n);
    throw std::runtime_error("no such cue " + s);
}

}  // namespace

int main(int argc, char** argv) {
    try {
        const std::vector<std::string> a(argv + 1, argv + argc);
        if (a.size() == 4 && a[0] == "present") {
            std::printf("%s\n", joined(e2e::cuesPresent(a[1], std::stod(a[2]), std::stod(a[3])), "", " ").c_str());
            return 0;
        }
        if (a.size() == 5 && a[0] == "onset") {
            const auto at = e2e::cueOnset(a[1], cueArg(a[2]), std::stod(a[3]), std::stod(a[4]));
            if (at)
                std::printf("%.3f\n", *at);
            else
                std::printf("none\n");
            return 0;
        }
        if (a.size() == 5 && a[0] == "bursts") {
            std::printf("%d\n", e2e::cueStarts(a[1], cueArg(a[2]), std::stod(a[3]), std::stod(a[4])));
            return 0;
        }
        if (a.size() == 2 && a[0] == "timeline") {
            for (const auto& [t, cues] : e2e::cueTimeline(a[1])) std::printf("%7.1f%s\n", t, joined(cues, " ", " ").c_str());
            return 0;
        }
        std::fprintf(stderr, "usage: see the top of cue_listen.cpp\n");
        return 2;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "cue_listen: %s\n", e.what());
        return 2;
    }
}
