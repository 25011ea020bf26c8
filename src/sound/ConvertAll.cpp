#include "sound/ConvertAll.h"

#include <algorithm>
#include <atomic>
#include <new>
#include <numeric>
#include <system_error>
#include <thread>

#include "sound/Convert.h"
#include "ui/Error.h"

namespace sound {
namespace {

constexpr unsigned kMaxWorkers = 8;

void convertOne(const SoundEntry& sound, Converted& result) {
    try {
        result.samples = convertToOutput(sound);
    } catch (const std::bad_alloc&) {
        // What a device says when it has no room for a buffer.
        result.error = std::make_exception_ptr(ui::Error(kBufferRefused));
    } catch (...) {
        result.error = std::current_exception();
    }
}

}  // namespace

std::vector<Converted> convertAll(const std::vector<SoundEntry>& sounds) {
    std::vector<Converted> results(sounds.size());
    if (sounds.empty()) {
        return results;
    }
    // Longest first, so the long pieces of music do not start last.
    std::vector<std::size_t> order(sounds.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return sounds[a].DataSize > sounds[b].DataSize; });

    // SDL's converter keeps setup state of its own that is not meant to be
    // shared between threads, so sounds that need it are converted here,
    // one after another; only our own upsampling runs in parallel.
    std::erase_if(order, [&](std::size_t i) {
        if (!needsSdlResampler(sounds[i].wave())) {
            return false;
        }
        convertOne(sounds[i], results[i]);
        return true;
    });
    if (order.empty()) {
        return results;
    }

    const unsigned workers = std::min({std::max(1u, std::thread::hardware_concurrency()), kMaxWorkers,
                                       static_cast<unsigned>(order.size())});
    std::atomic<std::size_t> next{0};
    auto work = [&] {
        for (std::size_t k = next++; k < order.size(); k = next++) {
            convertOne(sounds[order[k]], results[order[k]]);
        }
    };
    std::vector<std::jthread> pool;
    pool.reserve(workers);
    for (unsigned w = 1; w < workers; ++w) {
        try {
            pool.emplace_back(work);
        } catch (const std::system_error&) {
            break;  // fewer helpers; this thread does the rest
        }
    }
    work();
    pool.clear();  // joins
    return results;
}

}  // namespace sound
