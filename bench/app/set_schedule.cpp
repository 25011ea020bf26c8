// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

// How the workers paint a whole set at a scale, as the game does at its
// first start (an empty cache, the game's own painters, workers and
// memory budget): each picture's painting on the time line (its worker,
// when it started and ended, when it was handed over), when the cache file
// was written, how busy the cores were, and the most heap the set held at
// once above what was held before it started, counted exactly by this
// program's own operator new.
//
//   set_schedule [SCALE [WORKERS [BUDGET_MB [MOST_MB]]]]   (defaults: 1.2, the game's, the
//                          game's; BUDGET_MB at scale 1, 0 for none; MOST_MB at any scale, 0 none)

#include <stdlib.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "../support/HeapCount.h"
#include "app/GameScaledSet.h"
#include "assets/PictureTable.h"

namespace {

double mb(std::size_t bytes) { return static_cast<double>(bytes) / (1024.0 * 1024.0); }

using Clock = std::chrono::steady_clock;

double cpuSeconds() {
    rusage u{};
    ::getrusage(RUSAGE_SELF, &u);
    return static_cast<double>(u.ru_utime.tv_sec + u.ru_stime.tv_sec) +
           static_cast<double>(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

struct Painting {
    int worker = -1;
    double start = 0, end = 0, handed = -1;
    std::size_t heapAtStart = 0;
};

}  // namespace

int main(int argc, char** argv) {
    const double s = argc > 1 ? std::atof(argv[1]) : 1.2;
    app::ScaledSetOptions o = app::gameScaledSetOptions();
    if (argc > 2) o.workers = static_cast<unsigned>(std::atoi(argv[2]));
    if (argc > 3) o.memoryBudget = static_cast<std::size_t>(std::atof(argv[3]) * 1024 * 1024);
    if (argc > 4) o.memoryBudgetMost = static_cast<std::size_t>(std::atof(argv[4]) * 1024 * 1024);
    char folder[] = "/tmp/nd-set-schedule.XXXXXX";
    if (!::mkdtemp(folder)) return 1;
    o.cacheFolder = folder;

    std::mutex lock;
    std::map<assets::Pic, Painting> paintings;
    std::map<std::thread::id, int> workers;
    const Clock::time_point t0 = Clock::now();
    auto ms = [&] { return std::chrono::duration<double, std::milli>(Clock::now() - t0).count(); };
    auto paint = o.paint;
    o.paint = [&, paint](assets::Pic id, double scale, paint::RowSink& to) {
        {
            const std::lock_guard<std::mutex> l(lock);
            Painting& p = paintings[id];
            p.worker = workers.emplace(std::this_thread::get_id(), static_cast<int>(workers.size())).first->second;
            p.start = ms();
            p.heapAtStart = heapLive();
        }
        paint(id, scale, to);
        const std::lock_guard<std::mutex> l(lock);
        paintings[id].end = ms();
    };
    const std::size_t before = heapLive();
    resetHeapPeak();
    const double cpu0 = cpuSeconds();
    double written = -1;
    {
        app::ScaledSetPainter painter(o, [&](app::ScaledPicture p) {
            const std::lock_guard<std::mutex> l(lock);
            paintings[p.id].handed = ms();
        });
        painter.want(s);
        while (painter.setsWritten() == 0 && ms() < 60000) std::this_thread::sleep_for(std::chrono::microseconds(200));
        written = ms();
        painter.stop();
    }
    const double cpu = cpuSeconds() - cpu0;
    std::uintmax_t fileBytes = 0;
    for (const auto& e : std::filesystem::directory_iterator(folder)) fileBytes += e.file_size();
    std::filesystem::remove_all(folder);

    std::vector<std::pair<assets::Pic, Painting>> rows(paintings.begin(), paintings.end());
    std::sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.second.start < b.second.start; });
    std::printf("scale %.2f, %u workers, budget %.1f MB (at scale 1, %.1f MB at most)\n", s, o.workers,
                mb(o.memoryBudget), mb(o.memoryBudgetMost));
    std::printf("%-16s %6s %9s %9s %9s %9s %11s %11s\n", "picture", "worker", "start ms", "end ms", "paint ms",
                "handed ms", "estimate MB", "heap at MB");
    // handed - end: the packing and the hand-over; heap at: what the set held when the painting started.
    for (const auto& [id, p] : rows)
        std::printf("%-16s %6d %9.1f %9.1f %9.1f %9.1f %11.2f %11.2f\n",
                    std::string(assets::pictureInfo(id).name).c_str(), p.worker, p.start, p.end, p.end - p.start,
                    p.handed, mb(o.cost ? o.cost(id, s).bytes : 0), mb(p.heapAtStart - before));
    std::printf("the cache file written at %.1f ms (%.2f MB)\n", written, mb(fileBytes));
    std::printf("processor time %.0f ms, %.2f cores busy on average\n", cpu * 1000, cpu * 1000 / written);
    std::printf("the most heap held at once above the start: %.2f MB\n", mb(heapPeak() - before));
    return 0;
}
