// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#include "CueListener.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <numbers>
#include <stdexcept>

#include "CueTones.h"

namespace e2e {
namespace {

using scene::Cue;
using scene::CueCount;

// About 46 ms, which makes an analysis bin 44100 / 2048 = 21.5 Hz wide. The main lobe of a Hann
// window reaches two bins, 43 Hz, to either side, so a cue 70 Hz away falls outside it; a much
// shorter frame would let neighbouring pitches leak into each other.
constexpr std::size_t kFrame = 2048;
constexpr std::size_t kHop = 441;  // 10 ms
// About 0.027. A frame centred on the first sample of a tone holds only half of it and reads about
// 0.04, which already passes, so an onset comes out close to the true start.
constexpr double kHeard = kToneAmplitude / 3.0;
constexpr std::size_t kMinRun = 3;
constexpr std::size_t kMaxGap = 2;

double frameSeconds(std::size_t k) {
    return static_cast<double>(k * kHop + kFrame / 2) / kSampleRate;
}

// The recording as one mono signal (the mean of both channels), read from
// `first` on.
std::vector<float> readMono(const std::string& path, std::size_t first, std::size_t count) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot open " + path);
    in.seekg(static_cast<std::streamoff>(first * 2 * sizeof(float)));
    std::vector<float> stereo(count * 2);
    in.read(reinterpret_cast<char*>(stereo.data()), static_cast<std::streamsize>(stereo.size() * sizeof(float)));
    // A recording that ends before the stretch does is no error: the result is just shorter, and a
    // trailing half pair is dropped.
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
    const auto firstFrame = static_cast<std::size_t>(lo * kSampleRate / kHop);
    // Never below firstFrame, because the unsigned subtraction below would wrap round. For the
    // window 1.5 to 4.0 the frames run from 100 to 450, and the extra kFrame samples let the last
    // one be read whole.
    const auto lastFrame =
        std::max(firstFrame, static_cast<std::size_t>(std::max(0.0, (to + margin) * kSampleRate / kHop)));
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
    // One list per cue, and each frame adds one entry to every list, so all lists keep the same
    // length.
    a.heard.assign(CueCount, {});
    std::vector<double> frame(kFrame);
    // Only whole frames are analysed; with fewer than kFrame samples the lists stay empty and no
    // cue is heard.
    for (std::size_t k = 0; k * kHop + kFrame <= x.size(); ++k) {
        for (std::size_t i = 0; i < kFrame; ++i) frame[i] = x[k * kHop + i] * window[i];
        for (int cue = 0; cue < CueCount; ++cue) {
            // The filter is tuned to the exact pitch, not to the nearest bin, so a tone between
            // two bins loses no level.
            const double w = 2.0 * std::numbers::pi * toneHz(scene::cueAt(cue)) / kSampleRate;
            const double coeff = 2.0 * std::cos(w);
            double s1 = 0, s2 = 0;
            for (double v : frame) {
                const double s0 = v + coeff * s1 - s2;
                s2 = s1;
                s1 = s0;
            }
            const double power = s1 * s1 + s2 * s2 - coeff * s1 * s2;
            // A sine of amplitude A gives a magnitude of A * windowSum / 2, so this scaling
            // returns A itself, comparable with kHeard. Rounding can leave the power just below
            // zero, which the square root must not see.
            const double amplitude = 2.0 * std::sqrt(std::max(0.0, power)) / windowSum;
            a.heard[static_cast<std::size_t>(cue)].push_back(amplitude >= kHeard);
        }
    }
    return a;
}

struct Run {
    std::size_t first, last;  // frames, in the analysed stretch
};

// Joins heard frames into runs, in order of time, bridging short gaps. With 1 for heard, 1 0 0 1 1
// is one run from 0 to 4 with a count of 3, while in 1 0 0 0 1 the gap of three splits it into two
// runs of one frame, both dropped.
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
        // The count holds heard frames only, so bridged gaps cannot lift a stray blip over the
        // limit.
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
    // Frames in a bridged gap count here too, since the run is taken as one unbroken sound.
    std::size_t n = 0;
    for (std::size_t k = r.first; k <= r.last; ++k) n += inside(a, k, from, to);
    return n >= kMinRun;
}

// Only the first frame of a run decides. The margin in analyse() matters here: a sound already
// going at `from` shows its earlier frames, so its run begins before the window and is left out.
std::vector<Run> startsIn(const Analysis& a, Cue cue, double from, double to) {
    std::vector<Run> out;
    for (const Run& r : runs(a.heard[static_cast<std::size_t>(scene::cueNumber(cue))]))
        if (inside(a, r.first, from, to)) out.push_back(r);
    return out;
}

}  // namespace

// The result follows the order of the library, not of time, and names a cue once however many of
// its runs sound.
std::vector<Cue> cuesPresent(const std::string& recording, double from, double to) {
    const Analysis an = analyse(recording, from, to);
    std::vector<Cue> out;
    for (int cue = 0; cue < CueCount; ++cue)
        for (const Run& r : runs(an.heard[static_cast<std::size_t>(cue)]))
            if (soundsIn(an, r, from, to)) {
                out.push_back(scene::cueAt(cue));
                break;
            }
    return out;
}

std::optional<double> cueOnset(const std::string& recording, Cue cue, double from, double to) {
    const Analysis an = analyse(recording, from, to);
    const std::vector<Run> starts = startsIn(an, cue, from, to);
    if (starts.empty()) return std::nullopt;
    return frameSeconds(an.firstFrame + starts.front().first);
}

int cueStarts(const std::string& recording, Cue cue, double from, double to) {
    const Analysis an = analyse(recording, from, to);
    return static_cast<int>(startsIn(an, cue, from, to).size());
}

std::vector<std::pair<double, std::vector<Cue>>> cueTimeline(const std::string& recording) {
    std::ifstream probe(recording, std::ios::binary | std::ios::ate);
    if (!probe) throw std::runtime_error("cannot open " + recording);
    // Opened at its end, the file gives its size as the read position; one sample of both channels
    // takes 8 bytes.
    const double length = static_cast<double>(probe.tellg()) / (2 * sizeof(float)) / kSampleRate;
    const Analysis an = analyse(recording, 0.0, length);
    std::vector<std::vector<Run>> all;
    for (int cue = 0; cue < CueCount; ++cue) all.push_back(runs(an.heard[static_cast<std::size_t>(cue)]));
    std::vector<std::pair<double, std::vector<Cue>>> out;
    // Only full tenths get an entry, so a remainder at the end is left out. Each time is worked
    // out from the step, so rounding errors do not add up.
    for (int step = 0; 0.1 * (step + 1) <= length; ++step) {
        const double t = 0.1 * step;
        std::vector<Cue> cues;
        // A run belongs to each tenth it overlaps, from t up to but not including t + 0.1, so a
        // long sound appears in several entries in a row.
        for (int cue = 0; cue < CueCount; ++cue)
            for (const Run& r : all[static_cast<std::size_t>(cue)])
                if (frameSeconds(an.firstFrame + r.first) < t + 0.1 && frameSeconds(an.firstFrame + r.last) >= t) {
                    cues.push_back(scene::cueAt(cue));
                    break;
                }
        out.emplace_back(t, std::move(cues));
    }
    return out;
}

}  // namespace e2e
