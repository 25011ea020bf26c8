// Listens to a recording of the game's output (SDL's disk audio driver:
// 44100 Hz, two interleaved 32-bit float channels) played with the tone
// library of CueTones.h, and tells which cues sounded when. Times are
// seconds of the recording, from its first sample.
//
//   cue_listen present  RAW FROM TO        the cues heard in the window, as "7 8 27"
//   cue_listen onset    RAW CUE FROM TO    when the cue starts sounding in the window, or "none"
//   cue_listen bursts   RAW CUE FROM TO    how many times the cue starts sounding in the window
//   cue_listen timeline RAW                every 0.1 s, the cues heard
//
// Each 10 ms a Hann-windowed frame of 2048 samples is run through one
// Goertzel filter per cue pitch. A cue is heard in a frame when its
// amplitude reaches a third of the tone's; it sounds where at least three
// frames in a row hear it, gaps of up to two frames not counting.

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <numbers>
#include <stdexcept>
#include <string>
#include <vector>

#include "CueTones.h"

namespace {

constexpr std::size_t kFrame = 2048;
constexpr std::size_t kHop = 441;  // 10 ms
constexpr double kHeard = e2e::kToneAmplitude / 3.0;
constexpr std::size_t kMinRun = 3;
constexpr std::size_t kMaxGap = 2;

double frameSeconds(std::size_t k) {
    return static_cast<double>(k * kHop + kFrame / 2) / e2e::kSampleRate;
}

// The recording as one mono signal (the mean of both channels), read from
// `first` on.
std::vector<float> readMono(const std::string& path, std::size_t first, std::size_t count) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot open " + path);
    in.seekg(static_cast<std::streamoff>(first * 2 * sizeof(float)));
    std::vector<float> stereo(count * 2);
    in.read(reinterpret_cast<char*>(stereo.data()), static_cast<std::streamsize>(stereo.size() * sizeof(float)));
    const std::size_t got = static_cast<std::size_t>(in.gcount()) / (2 * sizeof(float));
    std::vector<float> mono(got);
    for (std::size_t i = 0; i < got; ++i) mono[i] = 0.5f * (stereo[2 * i] + stereo[2 * i + 1]);
    return mono;
}

// heard[cue][k]: frame k of the analysed stretch hears the cue.
struct Analysis {
    std::size_t firstFrame = 0;  // index of frame 0 in the whole recording
    std::vector<std::vector<bool>> heard;
    std::size_t frames() const { return heard.empty() ? 0 : heard[0].size(); }
};

// Analyses the frames whose centres lie within [from, to], with a margin on
// both sides so that runs at the edges are judged whole.
Analysis analyse(const std::string& path, double from, double to) {
    const double margin = 0.5;
    const double lo = std::max(0.0, from - margin);
    const auto firstFrame = static_cast<std::size_t>(lo * e2e::kSampleRate / kHop);
    const auto lastFrame =
        std::max(firstFrame, static_cast<std::size_t>(std::max(0.0, (to + margin) * e2e::kSampleRate / kHop)));
    const std::size_t firstSample = firstFrame * kHop;
    const std::vector<float> x = readMono(path, firstSample, (lastFrame - firstFrame) * kHop + kFrame);

    std::vector<double> window(kFrame);
    double windowSum = 0;
    for (std::size_t i = 0; i < kFrame; ++i) {
        window[i] = 0.5 - 0.5 * std::cos(2.0 * std::numbers::pi * static_cast<double>(i) / (kFrame - 1));
        windowSum += window[i];
    }
    Analysis a;
    a.firstFrame = firstFrame;
    a.heard.assign(e2e::kCueCount, {});
    std::vector<double> frame(kFrame);
    for (std::size_t k = 0; k * kHop + kFrame <= x.size(); ++k) {
        for (std::size_t i = 0; i < kFrame; ++i) frame[i] = x[k * kHop + i] * window[i];
        for (int cue = 0; cue < e2e::kCueCount; ++cue) {
            const double w = 2.0 * std::numbers::pi * e2e::toneHz(cue) / e2e::kSampleRate;
            const double coeff = 2.0 * std::cos(w);
            double s1 = 0, s2 = 0;
            for (double v : frame) {
                const double s0 = v + coeff * s1 - s2;
                s2 = s1;
                s1 = s0;
            }
            const double power = s1 * s1 + s2 * s2 - coeff * s1 * s2;
            const double amplitude = 2.0 * std::sqrt(std::max(0.0, power)) / windowSum;
            a.heard[static_cast<std::size_t>(cue)].push_back(amplitude >= kHeard);
        }
    }
    return a;
}

struct Run {
    std::size_t first, last;  // frames, in the analysed stretch
};

std::vector<Run> runs(const std::vector<bool>& heard) {
    std::vector<Run> out;
    std::size_t k = 0;
    while (k < heard.size()) {
        if (!heard[k]) {
            ++k;
            continue;
        }
        Run r{k, k};
        std::size_t count = 1;
        std::size_t j = k + 1;
        while (j < heard.size() && j <= r.last + kMaxGap + 1) {
            if (heard[j]) {
                r.last = j;
                ++count;
            }
            ++j;
        }
        if (count >= kMinRun) out.push_back(r);
        k = r.last + 1;
    }
    return out;
}

bool inside(const Analysis& a, std::size_t k, double from, double to) {
    const double t = frameSeconds(a.firstFrame + k);
    return t >= from && t <= to;
}

// A run sounds in the window when at least kMinRun of its frames lie in it.
bool soundsIn(const Analysis& a, const Run& r, double from, double to) {
    std::size_t n = 0;
    for (std::size_t k = r.first; k <= r.last; ++k) n += inside(a, k, from, to);
    return n >= kMinRun;
}

std::vector<Run> startsIn(const Analysis& a, int cue, double from, double to) {
    std::vector<Run> out;
    for (const Run& r : runs(a.heard[static_cast<std::size_t>(cue)]))
        if (inside(a, r.first, from, to)) out.push_back(r);
    return out;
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
            const double from = std::stod(a[2]), to = std::stod(a[3]);
            const Analysis an = analyse(a[1], from, to);
            std::string line;
            for (int cue = 0; cue < e2e::kCueCount; ++cue)
                for (const Run& r : runs(an.heard[static_cast<std::size_t>(cue)]))
                    if (soundsIn(an, r, from, to)) {
                        line += (line.empty() ? "" : " ") + std::to_string(cue);
                        break;
                    }
            std::printf("%s\n", line.c_str());
            return 0;
        }
        if (a.size() == 5 && (a[0] == "onset" || a[0] == "bursts")) {
            const int cue = cueArg(a[2]);
            const double from = std::stod(a[3]), to = std::stod(a[4]);
            const Analysis an = analyse(a[1], from, to);
            const std::vector<Run> starts = startsIn(an, cue, from, to);
            if (a[0] == "bursts")
                std::printf("%zu\n", starts.size());
            else if (starts.empty())
                std::printf("none\n");
            else
                std::printf("%.3f\n", frameSeconds(an.firstFrame + starts.front().first));
            return 0;
        }
        if (a.size() == 2 && a[0] == "timeline") {
            std::ifstream probe(a[1], std::ios::binary | std::ios::ate);
            if (!probe) throw std::runtime_error("cannot open " + a[1]);
            const double length = static_cast<double>(probe.tellg()) / (2 * sizeof(float)) / e2e::kSampleRate;
            const Analysis an = analyse(a[1], 0.0, length);
            std::vector<std::vector<Run>> all;
            for (int cue = 0; cue < e2e::kCueCount; ++cue) all.push_back(runs(an.heard[static_cast<std::size_t>(cue)]));
            for (double t = 0; t + 0.1 <= length; t += 0.1) {
                std::string line;
                for (int cue = 0; cue < e2e::kCueCount; ++cue)
                    for (const Run& r : all[static_cast<std::size_t>(cue)])
                        if (frameSeconds(an.firstFrame + r.first) < t + 0.1 && frameSeconds(an.firstFrame + r.last) >= t) {
                            line += " " + std::to_string(cue);
                            break;
                        }
                std::printf("%7.1f%s\n", t, line.c_str());
            }
            return 0;
        }
        std::fprintf(stderr, "usage: see the top of cue_listen.cpp\n");
        return 2;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "cue_listen: %s\n", e.what());
        return 2;
    }
}
