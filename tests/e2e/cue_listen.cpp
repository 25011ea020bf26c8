// Tells which cues of the tone library sounded when in a recording of the
// game's output (see CueListener.h). Times are seconds of the recording.
//
//   cue_listen present  RAW FROM TO        the cues heard in the window, as "7 8 27"
//   cue_listen onset    RAW CUE FROM TO    when the cue starts sounding in the window, or "none"
//   cue_listen bursts   RAW CUE FROM TO    how many times the cue starts sounding in the window
//   cue_listen timeline RAW                every 0.1 s, the cues heard

#include <cstdio>
#include <exception>
#include <stdexcept>
#include <string>
#include <vector>

#include "CueListener.h"
#include "CueTones.h"

namespace {

std::string joined(const std::vector<int>& cues, const char* before, const char* between) {
    std::string s;
    for (std::size_t i = 0; i < cues.size(); ++i) s += (i ? between : before) + std::to_string(cues[i]);
    return s;
}

int cueArg(const std::string& s) {
    const int cue = std::stoi(s);
    if (cue < 0 || cue >= e2e::kCueCount) throw std::runtime_error("no such cue " + s);
    return cue;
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
