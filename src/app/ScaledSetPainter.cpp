// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#include "app/ScaledSetPainter.h"

#include <malloc.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <exception>
#include <optional>
#include <span>
#include <string>
#include <system_error>
#include <utility>

#include "app/GameFolders.h"
#include "app/PackedFrameSource.h"
#include "files/DurableReplace.h"
#include "files/Posix.h"
#include "files/RegularFile.h"

namespace app {

namespace fs = std::filesystem;

namespace {

// The game's own threads (the loop, the sound) come first.
constexpr int kWorkerNice = 10;
constexpr const char* kTempPrefix = "pictures.tmp-";
// A frame is copied from the scratch file to the cache file this much at a time.
constexpr std::size_t kCopyPiece = std::size_t{256} << 10;

// One scale's set: what is ready of it, and how much painting is left.
struct Job {
    std::uint64_t generation = 0;
    double scale = 1.0;
    // By place in the set: each picture painted, its frame in memory, or
    // none when it is in the scratch file.
    std::vector<assets::PackedPicture> packed;
    std::vector<char> handed;  // by place in the set: read from the cache and handed over already
    // By place in the set: where the pictures handed over able to unpack
    // again take their frames from until the set is written (in memory or
    // in the scratch file), moved to the cache file then.
    std::vector<std::shared_ptr<PackedFrameSource>> toMove;
    // Where the frames go as they are packed, so that the set's frames are
    // not all held in memory until it is written: a file of no name in the
    // cache folder, its own to open; none (frames in memory) without a cache
    // folder or where it cannot be made.
    std::once_flag scratchOnce;
    std::shared_ptr<const files::Fd> scratch;
    std::size_t scratchEnd = 0;
    std::vector<std::size_t> scratchAt;     // by place in the set: where its frame lies there
    std::vector<std::size_t> scratchBytes;  // and how long it is
    std::size_t paintsLeft = 0;
    bool failed = false;  // a picture could not be painted: the set is not kept
    std::size_t budget = 0;  // the most its paintings under way may hold together; 0: no bound
};

struct Task {
    std::shared_ptr<Job> job;
    bool read = false;  // read the cache file, else paint one picture
    std::size_t index = 0;
    std::size_t bytes = 0;  // what its painting holds at most
};

bool in(const std::vector<assets::Pic>& list, assets::Pic id) {
    return std::find(list.begin(), list.end(), id) != list.end();
}

// Sends the rows to two sinks: a picture handed over with its pixels is
// packed for the cache and gathered at once.
class BothRows final : public paint::RowSink {
public:
    BothRows(paint::RowSink& a, paint::RowSink& b) : a_(a), b_(b) {}
    void begin(int width, int height) override {
        a_.begin(width, height);
        b_.begin(width, height);
    }
    void rows(std::span<const ui::Rgb> pixels) override {
        a_.rows(pixels);
        b_.rows(pixels);
    }

private:
    paint::RowSink& a_;
    paint::RowSink& b_;
};

}  // namespace

unsigned scaledSetWorkers(unsigned cores) { return std::clamp(cores, 2u, 5u) - 1; }

struct ScaledSetPainter::Shared {
    ScaledSetOptions options;
    std::function<void(ScaledPicture)> ready;

    std::mutex lock;
    std::condition_variable work;
    std::condition_variable exited;
    std::deque<Task> tasks;
    double wanted = 1.0;
    bool stopping = false;
    int running = 0;
    int busy = 0;  // workers on a task
    std::size_t held = 0;  // the bytes of the paintings under way
    bool warned = false;
    int written = 0;

    // Held while a picture is handed over: a new ask or a stop waits for
    // it, so nothing of an older scale is handed over after either returns.
    std::mutex handing;
    std::atomic<std::uint64_t> generation{0};
    bool closed = false;

    assets::CacheKey key(double s) const { return {options.version, options.painters, s}; }
    fs::path file(double s) const { return options.cacheFolder / assets::cacheFileName(key(s)); }
    bool stale(const Job& job) const { return job.generation != generation.load(); }

    void run();
    std::deque<Task>::iterator startable();
    void readCache(const std::shared_ptr<Job>& job);
    void paint(const std::shared_ptr<Job>& job, std::size_t index);
    void hand(Job& job, const assets::PackedPicture& packed, std::vector<ui::Rgb> pixels,
              std::shared_ptr<PackedFrameSource> source);
    std::shared_ptr<PackedFrameSource> putAside(Job& job, std::size_t index, assets::PackedPicture& packed);
    void keep(const Job& job);
    void framesFromFile(const Job& job);
    void pruneFolder(double s);
    void queuePaints(const std::shared_ptr<Job>& job);
    void queuePaintsLocked(const std::shared_ptr<Job>& job);
};

std::deque<Task>::iterator ScaledSetPainter::Shared::startable() {
    // The first in the queue whose painting fits beside those under way;
    // with nothing under way, the first, whatever it holds.
    return std::find_if(tasks.begin(), tasks.end(), [&](const Task& t) {
        return held == 0 || t.job->budget == 0 || held + t.bytes <= t.job->budget;
    });
}

void ScaledSetPainter::Shared::run() {
    ::setpriority(PRIO_PROCESS, static_cast<id_t>(::gettid()), kWorkerNice);
    for (;;) {
        Task t;
        {
            std::unique_lock<std::mutex> l(lock);
            auto next = tasks.end();
            work.wait(l, [&] { return stopping || (next = startable()) != tasks.end(); });
            if (stopping) break;
            t = std::move(*next);
            tasks.erase(next);
            held += t.bytes;
            ++busy;
        }
        try {
            if (stale(*t.job)) {
            } else if (t.read) {
                readCache(t.job);
            } else {
                paint(t.job, t.index);
            }
        } catch (const std::exception&) {
            // Out of memory or the like: this set is not kept; the window
            // goes on with what it has.
            const std::lock_guard<std::mutex> l(lock);
            t.job->failed = true;
        }
        bool settled = false;
        {
            const std::lock_guard<std::mutex> l(lock);
            held -= t.bytes;
            --busy;
            // What it held may make room for a painting that did not fit.
            if (t.bytes > 0) work.notify_all();
            settled = busy == 0 && tasks.empty();
        }
        // The free room a painting left in the heaps goes back to the
        // system as soon as it is done, and once more when the set is done
        // (or given up) and the job's own frames are let go: freed blocks
        // inside a heap otherwise stay resident, beside the paintings still
        // to come and then as long as the game runs.
        if (settled) t = Task{};
        if (settled || t.bytes > 0) malloc_trim(0);
    }
    const std::lock_guard<std::mutex> l(lock);
    --running;
    exited.notify_all();
}

void ScaledSetPainter::Shared::queuePaints(const std::shared_ptr<Job>& job) {
    const std::lock_guard<std::mutex> l(lock);
    if (stale(*job) || stopping) return;
    queuePaintsLocked(job);
}

void ScaledSetPainter::Shared::queuePaintsLocked(const std::shared_ptr<Job>& job) {
    // The set's first picture first, as it is on the screen; then the
    // longest paintings, so that none of them starts late and ends the set
    // long after the rest, while the short ones fill in beside them.
    const std::vector<assets::Pic>& set = assets::scaledSet();
    std::vector<PaintingCost> costs(set.size());
    if (options.cost)
        for (std::size_t i = 0; i < set.size(); ++i) costs[i] = options.cost(set[i], job->scale);
    std::vector<std::size_t> order(set.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::stable_sort(order.begin() + 1, order.end(),
                     [&](std::size_t a, std::size_t b) { return costs[a].work > costs[b].work; });
    job->paintsLeft = order.size();
    for (std::size_t i : order) tasks.push_back({job, false, i, costs[i].bytes});
    work.notify_all();
}

namespace {

// A cache file, open, and where its frames lie: when it is a regular file
// (no link) and its header is whole and made for key.
struct OpenCacheFile {
    std::shared_ptr<const files::Fd> fd;
    std::vector<assets::CacheEntry> entries;
};

std::optional<OpenCacheFile> openCacheFile(const fs::path& path, const assets::CacheKey& key) {
    OpenCacheFile f;
    try {
        if (const auto opened = files::openRegularNoLink(path.string())) f.fd = std::make_shared<const files::Fd>(*opened);
    } catch (const std::exception&) {
        // Not readable, not a regular file, a link.
    }
    struct stat info {};
    std::string header;
    if (!f.fd || ::fstat(f.fd->get(), &info) != 0 || info.st_size < 0 ||
        !files::readAllAt(f.fd->get(), 0, std::min(assets::cacheHeaderBytes(key), static_cast<std::size_t>(info.st_size)),
                          header))
        return std::nullopt;
    auto entries = assets::readCacheHeader(header, static_cast<std::size_t>(info.st_size), key);
    if (!entries) return std::nullopt;
    f.entries = std::move(*entries);
    return f;
}

}  // namespace

void ScaledSetPainter::Shared::readCache(const std::shared_ptr<Job>& job) {
    // The header first, then one frame at a time: a picture is checked and
    // handed over before the next is read, so the file is never in memory
    // whole. Those kept packed are checked a small piece at a time and read
    // from the file again when drawn; the file stays open for them.
    const std::optional<OpenCacheFile> opened = openCacheFile(file(job->scale), key(job->scale));
    std::string bytes;
    bool whole = opened.has_value();
    for (std::size_t i = 0; whole && i < opened->entries.size(); ++i) {
        if (stale(*job)) return;
        const assets::CacheEntry& e = opened->entries[i];
        assets::PackedPicture p = e.picture;
        if (!files::readAllAt(opened->fd->get(), e.offset, e.bytes, bytes) || !assets::frameFits(bytes, p)) {
            whole = false;
            break;
        }
        auto fromFile = std::make_shared<PackedFrameSource>(p, opened->fd, e.offset, e.bytes);
        std::vector<ui::Rgb> pixels;
        // Those that can unpack again are handed over packed too (the
        // title's picture): unpacked here, their pixels would lie beside
        // the resampled copy the window shows until then.
        if (in(options.keptPacked, p.id) || in(options.droppable, p.id)) {
            whole = assets::frameHoldsPicture(bytes, p);
        } else {
            p.frame = std::make_shared<const std::string>(std::move(bytes));
            auto unpacked = assets::unpackPixels(p);
            whole = unpacked.has_value();
            if (unpacked) pixels = std::move(*unpacked);
            p.frame.reset();
        }
        if (!whole) break;
        hand(*job, p, std::move(pixels), std::move(fromFile));
        job->handed[i] = 1;
    }
    if (whole) return;
    // Missing, foreign or damaged: the whole set is painted anew (what was
    // handed over already is not handed over again) and written whole.
    queuePaints(job);
}

void ScaledSetPainter::Shared::paint(const std::shared_ptr<Job>& job, std::size_t index) {
    // The rows are packed as they come; only the pictures handed over with
    // their pixels (the small ones the scene shows at once) are gathered
    // as well. A painting that fails half-way hands nothing over.
    const assets::Pic id = assets::scaledSet()[index];
    const bool withPixels = !in(options.keptPacked, id) && !in(options.droppable, id);
    assets::PackingRows packer(id);
    paint::BitmapRows gathered;
    BothRows both(packer, gathered);
    options.paint(id, job->scale, withPixels ? static_cast<paint::RowSink&>(both) : packer);
    if (stale(*job)) return;
    std::optional<assets::PackedPicture> packed = packer.take();
    std::vector<ui::Rgb> pixels;
    if (withPixels) pixels = gathered.take().pixels;
    if (packed->width != assets::scaledWidth(id, job->scale) || packed->height != assets::scaledHeight(id, job->scale)) {
        packed.reset();
    } else {
        std::shared_ptr<PackedFrameSource> source = putAside(*job, index, *packed);
        if (!job->handed[index]) hand(*job, *packed, std::move(pixels), std::move(source));
    }
    bool whole = false;
    {
        const std::lock_guard<std::mutex> l(lock);
        if (packed)
            job->packed[index] = std::move(*packed);
        else
            job->failed = true;
        whole = --job->paintsLeft == 0 && !job->failed;
    }
    if (whole && !stale(*job)) keep(*job);
}

namespace {

// A file of no name in the folder (O_TMPFILE): nobody else can open it,
// and it is gone with its last descriptor.
std::shared_ptr<const files::Fd> openScratch(const fs::path& folder) {
    if (makePrivateFolders(folder)) return nullptr;
    const int fd = ::open(folder.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
    if (fd < 0) return nullptr;
    return std::make_shared<const files::Fd>(fd);
}

}  // namespace

std::shared_ptr<PackedFrameSource> ScaledSetPainter::Shared::putAside(Job& job, std::size_t index,
                                                                      assets::PackedPicture& packed) {
    // The frame goes to the scratch file until the set is written, where
    // it can; a picture handed over packed then unpacks from there.
    const bool unpacksAgain = in(options.keptPacked, packed.id) || in(options.droppable, packed.id);
    std::shared_ptr<PackedFrameSource> source;
    if (!options.cacheFolder.empty() && packed.frame) {
        std::call_once(job.scratchOnce, [&] { job.scratch = openScratch(options.cacheFolder); });
        std::size_t at = 0;
        if (job.scratch) {
            const std::lock_guard<std::mutex> l(lock);
            at = job.scratchEnd;
            job.scratchEnd += packed.frame->size();
        }
        if (job.scratch && files::writeAllAt(job.scratch->get(), at, *packed.frame)) {
            const std::size_t bytes = packed.frame->size();
            packed.frame.reset();
            if (unpacksAgain) source = std::make_shared<PackedFrameSource>(packed, job.scratch, at, bytes);
            const std::lock_guard<std::mutex> l(lock);
            job.scratchAt[index] = at;
            job.scratchBytes[index] = bytes;
            job.toMove[index] = source;
            return source;
        }
    }
    // Else in memory until the set is written.
    if (unpacksAgain) source = std::make_shared<PackedFrameSource>(packed);
    const std::lock_guard<std::mutex> l(lock);
    job.toMove[index] = source;
    return source;
}

void ScaledSetPainter::Shared::hand(Job& job, const assets::PackedPicture& packed, std::vector<ui::Rgb> pixels,
                                    std::shared_ptr<PackedFrameSource> source) {
    auto b = std::make_shared<ui::Bitmap>();
    b->width = packed.width;
    b->height = packed.height;
    // Those that unpack when drawn come without pixels: from the cache file
    // they were read from, else from where their frame is until the set is
    // written (framesFromFile).
    if (source && (in(options.keptPacked, packed.id) || in(options.droppable, packed.id)))
        b->source = PackedFrameSource::bitmapSource(std::move(source));
    b->pixels = std::move(pixels);
    const std::lock_guard<std::mutex> l(handing);
    if (closed || stale(job)) return;
    ready({job.scale, packed.id, std::move(b)});
}

void ScaledSetPainter::Shared::keep(const Job& job) {
    if (options.cacheFolder.empty()) return;
    try {
        {
            // The header, then each frame from memory or from the scratch
            // file a piece at a time: the set is never in memory whole.
            std::vector<assets::CacheEntry> entries(job.packed.size());
            for (std::size_t i = 0; i < entries.size(); ++i) {
                entries[i].picture = job.packed[i];
                entries[i].picture.frame.reset();
                entries[i].bytes = job.packed[i].frame ? job.packed[i].frame->size() : job.scratchBytes[i];
            }
            const std::string header = assets::cacheFileHeader(key(job.scale), entries);
            const auto write = [&](int fd) {
                if (!files::writeAll(fd, header)) return false;
                std::string piece;
                for (std::size_t i = 0; i < entries.size(); ++i) {
                    if (job.packed[i].frame) {
                        if (!files::writeAll(fd, *job.packed[i].frame)) return false;
                        continue;
                    }
                    for (std::size_t done = 0; done < entries[i].bytes;) {
                        const std::size_t n = std::min(entries[i].bytes - done, kCopyPiece);
                        if (!job.scratch || !files::readAllAt(job.scratch->get(), job.scratchAt[i] + done, n, piece) ||
                            !files::writeAll(fd, piece))
                            return false;
                        done += n;
                    }
                }
                return true;
            };
            if (const std::error_code ec = makePrivateFolders(options.cacheFolder))
                throw std::system_error(ec, options.cacheFolder.string());
            files::replacePrivateFile(file(job.scale).string(), write, kTempPrefix);
        }
    framesFromFile(job);
        pruneFolder(job.scale);
        const std::lock_guard<std::mutex> l(lock);
        ++written;
    } catch (const std::exception& e) {
        {
            const std::lock_guard<std::mutex> l(lock);
            if (std::exchange(warned, true)) return;
        }
        const std::lock_guard<std::mutex> l(handing);
        if (!closed && options.warn) options.warn(e.what());
    }
}

void ScaledSetPainter::Shared::framesFromFile(const Job& job) {
    // The set just written: the pictures that unpack again read their
    // frames from it from now on, as after a start that read it, and let
    // go of them in memory or in the scratch file. The file is opened anew
    // and its header read as at a start; a frame moves only where the file
    // holds its very bytes (a file changed in between keeps them where
    // they were).
    std::vector<std::shared_ptr<PackedFrameSource>> sources;
    {
        const std::lock_guard<std::mutex> l(lock);
        sources = job.toMove;
    }
    if (std::none_of(sources.begin(), sources.end(), [](const auto& s) { return s != nullptr; })) return;
    const std::optional<OpenCacheFile> opened = openCacheFile(file(job.scale), key(job.scale));
    if (!opened) return;
    for (std::size_t i = 0; i < sources.size() && i < opened->entries.size(); ++i)
        if (sources[i]) sources[i]->moveToFile(opened->fd, opened->entries[i].offset, opened->entries[i].bytes);
}

void ScaledSetPainter::Shared::pruneFolder(double s) {
    // Sets of another version or other painters are never read again; of
    // this one's, only the latest few scales are kept.
    const std::string name = assets::cacheFileName(key(s));
    const std::string ours = name.substr(0, name.rfind("-x") + 2);
    std::vector<std::pair<fs::file_time_type, fs::path>> kept;
    std::error_code ec;
    for (const fs::directory_entry& e : fs::directory_iterator(options.cacheFolder, ec)) {
        const std::string n = e.path().filename().string();
        if (!n.starts_with("pictures-") || !n.ends_with(".cache") || !e.is_regular_file(ec)) continue;
        if (!n.starts_with(ours)) {
            fs::remove(e.path(), ec);
            continue;
        }
        kept.emplace_back(fs::last_write_time(e.path(), ec), e.path());
    }
    if (kept.size() <= options.keptSets) return;
    std::sort(kept.begin(), kept.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    for (std::size_t i = options.keptSets; i < kept.size(); ++i)
        if (kept[i].second.filename() != name) fs::remove(kept[i].second, ec);
}

ScaledSetPainter::ScaledSetPainter(ScaledSetOptions options, std::function<void(ScaledPicture)> ready)
    : shared_(std::make_shared<Shared>()) {
    options.workers = std::max(options.workers, 1u);
    shared_->options = std::move(options);
    shared_->ready = std::move(ready);
}

ScaledSetPainter::~ScaledSetPainter() { stop(); }

void ScaledSetPainter::want(double s) {
    Shared& sh = *shared_;
    {
        const std::lock_guard<std::mutex> l(sh.lock);
        if (sh.stopping || s == sh.wanted) return;
    }
    {
        const std::lock_guard<std::mutex> l(sh.handing);
        ++sh.generation;
    }
    const std::lock_guard<std::mutex> l(sh.lock);
    sh.wanted = s;
    sh.tasks.clear();
    if (s == 1.0 || !(s > 0)) return;
    // The workers start with the first set asked for: at scale 1 there are none.
    while (workers_.size() < sh.options.workers) {
        try {
            workers_.emplace_back([shared = shared_] { shared->run(); });
            ++sh.running;
        } catch (const std::system_error&) {
            if (workers_.empty()) return;  // no thread at all: the window keeps its resampled pictures
            break;
        }
    }
    auto job = std::make_shared<Job>();
    job->generation = sh.generation;
    job->scale = s;
    job->budget = static_cast<std::size_t>(static_cast<double>(sh.options.memoryBudget) * s * s);
    if (sh.options.memoryBudgetMost > 0 && job->budget > 0) job->budget = std::min(job->budget, sh.options.memoryBudgetMost);
    job->packed.resize(assets::scaledSet().size());
    job->handed.resize(job->packed.size(), 0);
    job->toMove.resize(job->packed.size());
    job->scratchAt.resize(job->packed.size());
    job->scratchBytes.resize(job->packed.size());
    if (!sh.options.cacheFolder.empty()) {
        sh.tasks.push_back({job, true, 0});
    } else {
        sh.queuePaintsLocked(job);
    }
    sh.work.notify_all();
}

void ScaledSetPainter::stop(std::chrono::milliseconds most) {
    Shared& sh = *shared_;
    {
        const std::lock_guard<std::mutex> l(sh.handing);
        sh.closed = true;
        ++sh.generation;
    }
    bool done = false;
    {
        std::unique_lock<std::mutex> l(sh.lock);
        sh.stopping = true;
        sh.tasks.clear();
        sh.work.notify_all();
        done = sh.exited.wait_for(l, most, [&] { return sh.running == 0; });
    }
    for (std::thread& t : workers_) {
        if (done)
            t.join();
        else
            t.detach();
    }
    if (!done && !workers_.empty()) abandoned_ = true;
    workers_.clear();
}

bool ScaledSetPainter::idle() const {
    const std::lock_guard<std::mutex> l(shared_->lock);
    return shared_->tasks.empty() && shared_->busy == 0;
}

int ScaledSetPainter::setsWritten() const {
    const std::lock_guard<std::mutex> l(shared_->lock);
    return shared_->written;
}

}  // namespace app
