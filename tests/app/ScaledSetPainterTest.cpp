// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

// The set of pictures at a scale, made by the workers: painted once and
// read from the cache after, a damaged or foreign cache file painted anew
// and written whole, a cache that cannot be written no failure but
// one warning, the work for a scale no longer wanted dropped, a stop
// that never waits behind a long painting, the paintings' order, and the
// memory of the paintings under way kept within the budget.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <span>
#include <stdexcept>
#include <mutex>
#include <thread>

#include "../support/TempFolder.h"
#include "app/ScaledSetPainter.h"

namespace {

namespace fs = std::filesystem;
using assets::Pic;
using namespace std::chrono_literals;

// Small scales keep the pictures small; what is tested does not depend on it.
constexpr double kScale = 0.15;
const std::size_t kSetSize = assets::scaledSet().size();

ui::Rgb colourOf(Pic id, double s) { return ui::rgb(static_cast<int>(id) * 8, static_cast<int>(s * 100), 77); }

// A painter that paints each picture one flat colour of its own and counts
// what it painted; a painting can be held at a gate. Given what each
// painting holds (bytesOf), it keeps what the paintings under way hold
// together, and whether a painting ever started beside others when they
// held more than the budget.
struct FakePainter {
    std::mutex lock;
    std::condition_variable changed;
    std::map<double, int> painted;  // pictures painted, by scale
    std::vector<Pic> order;         // as they started
    std::optional<double> gateScale;
    std::optional<Pic> gateOnly;  // the one picture held at the gate; none: all
    bool gateOpen = true;
    int waiting = 0;
    std::map<Pic, std::size_t> bytesOf;
    std::size_t budget = 0;
    std::map<Pic, std::chrono::milliseconds> takes;
    std::size_t held = 0;
    std::size_t heldMost = 0;
    int underWay = 0;
    int mostUnderWay = 0;
    int overBudget = 0;  // starts that left more than the budget under way beside others

    ui::Bitmap paint(Pic id, double s) {
        std::unique_lock<std::mutex> l(lock);
        order.push_back(id);
        held += bytesOf[id];
        heldMost = std::max(heldMost, held);
        if (++underWay > 1 && held > budget) ++overBudget;
        mostUnderWay = std::max(mostUnderWay, underWay);
        if (gateScale == s && (!gateOnly || gateOnly == id)) {
            ++waiting;
            changed.notify_all();
            changed.wait(l, [&] { return gateOpen; });
        }
        if (const auto t = takes.find(id); t != takes.end()) {
            l.unlock();
            std::this_thread::sleep_for(t->second);
            l.lock();
        }
        held -= bytesOf[id];
        --underWay;
        ++painted[s];
        return ui::Bitmap(assets::scaledWidth(id, s), assets::scaledHeight(id, s), colourOf(id, s));
    }
    int count(double s) {
        const std::lock_guard<std::mutex> l(lock);
        return painted[s];
    }
    void hold(double s) {
        const std::lock_guard<std::mutex> l(lock);
        gateScale = s;
        gateOpen = false;
    }
    void waitUntilHeld() {
        std::unique_lock<std::mutex> l(lock);
        ASSERT_TRUE(changed.wait_for(l, 10s, [&] { return waiting > 0; }));
    }
    void release() {
        const std::lock_guard<std::mutex> l(lock);
        gateOpen = true;
        changed.notify_all();
    }
};

// What the workers hand over, as the loop's side would see it.
struct Received {
    std::mutex lock;
    std::condition_variable changed;
    std::vector<app::ScaledPicture> pictures;

    void add(app::ScaledPicture p) {
        const std::lock_guard<std::mutex> l(lock);
        pictures.push_back(std::move(p));
        changed.notify_all();
    }
    // Waits for n pictures of scale s.
    bool waitFor(double s, std::size_t n) {
        std::unique_lock<std::mutex> l(lock);
        return changed.wait_for(l, 20s, [&] { return of(s) >= n; });
    }
    std::size_t of(double s) const {
        return static_cast<std::size_t>(
            std::count_if(pictures.begin(), pictures.end(), [&](const auto& p) { return p.scale == s; }));
    }
};

void settle(const app::ScaledSetPainter& p) {
    for (int i = 0; i < 10000 && !p.idle(); ++i) std::this_thread::sleep_for(1ms);
    EXPECT_TRUE(p.idle());
}

// Sends a picture's rows as a painter painting in bands does, `rows` a
// band (0: all at once); one that fails stops half-way.
void sendInBands(const ui::Bitmap& b, paint::RowSink& to, int rows, bool fails) {
    if (rows <= 0) rows = std::max(b.height, 1);
    to.begin(b.width, b.height);
    const std::span<const ui::Rgb> all(b.pixels);
    const auto w = static_cast<std::size_t>(b.width);
    for (int top = 0; top < b.height; top += rows) {
        if (fails && top >= b.height / 2) throw std::runtime_error("out of memory");
        to.rows(all.subspan(static_cast<std::size_t>(top) * w,
                            static_cast<std::size_t>(std::min(rows, b.height - top)) * w));
    }
}

struct ScaledSets : ::testing::Test {
    testsupport::TempFolder root{"nd-scaled"};
    int rowsPerBand = 0;  // how the fake painter sends its rows
    std::optional<Pic> failsHalfWay;
    fs::path cache = root / "cache" / "nightdropper";
    std::shared_ptr<FakePainter> painter = std::make_shared<FakePainter>();
    std::vector<std::string> warnings;
    std::mutex warningsLock;

    app::ScaledSetOptions options(std::string version = "1.0.0") {
        app::ScaledSetOptions o;
        o.cacheFolder = cache;
        o.version = std::move(version);
        o.painters = "key";
        o.workers = 3;
        o.paint = [p = painter, rows = rowsPerBand, failing = failsHalfWay](Pic id, double s, paint::RowSink& to) {
            sendInBands(p->paint(id, s), to, rows, id == failing);
        };
        o.keptPacked = {Pic::Imagehstor, Pic::imghorror1};
        o.droppable = {Pic::Img0};
        o.warn = [this](const std::string& why) {
            const std::lock_guard<std::mutex> l(warningsLock);
            warnings.push_back(why);
        };
        return o;
    }
    // One start of the game: the whole set at s; the pictures it got.
    std::vector<app::ScaledPicture> start(double s, app::ScaledSetOptions o) {
        Received got;
        app::ScaledSetPainter p(std::move(o), [&](app::ScaledPicture pic) { got.add(std::move(pic)); });
        p.want(s);
        EXPECT_TRUE(got.waitFor(s, kSetSize));
        // The set is written once it is whole, just after its last picture.
        settle(p);
        p.stop();
        return got.pictures;
    }
    std::vector<app::ScaledPicture> start(double s) { return start(s, options()); }
    fs::path file(double s, const std::string& version = "1.0.0") {
        return cache / assets::cacheFileName({version, "key", s});
    }
};

// Every picture of the set, once, at its size and with its own pixels
// (unpacked on demand for those kept packed).
void expectWholeSet(const std::vector<app::ScaledPicture>& got, double s) {
    ASSERT_EQ(got.size(), kSetSize);
    for (Pic id : assets::scaledSet()) {
        const auto it = std::find_if(got.begin(), got.end(), [&](const auto& p) { return p.id == id; });
        ASSERT_NE(it, got.end()) << static_cast<int>(id);
        const ui::Bitmap& b = *it->picture;
        EXPECT_EQ(b.width, assets::scaledWidth(id, s));
        EXPECT_EQ(b.height, assets::scaledHeight(id, s));
        EXPECT_EQ(b.at(b.width / 2, b.height / 2), colourOf(id, s)) << static_cast<int>(id);
    }
}

// Those kept packed arrive without pixels and unpack when drawn, and so do
// those that can let go of them (the title's picture), just painted or read
// from the file alike; the others arrive with their pixels.
void expectPackedAsOptionsSay(const std::vector<app::ScaledPicture>& got) {
    for (const app::ScaledPicture& p : got) {
        SCOPED_TRACE(static_cast<int>(p.id));
        const bool packed = p.id == Pic::Imagehstor || p.id == Pic::imghorror1 || p.id == Pic::Img0;
        EXPECT_EQ(p.picture->pixels.empty(), packed);
        EXPECT_EQ(static_cast<bool>(p.picture->source), packed);
    }
}

TEST_F(ScaledSets, AMissPaintsAndKeepsTheSetAndAHitReadsItWithoutPainting) {
    const auto first = start(kScale);
    expectPackedAsOptionsSay(first);
    expectWholeSet(first, kScale);
    EXPECT_EQ(painter->count(kScale), static_cast<int>(kSetSize));
    ASSERT_TRUE(fs::is_regular_file(file(kScale)));
    EXPECT_EQ(fs::status(file(kScale)).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(fs::status(cache).permissions() & fs::perms::all, fs::perms::owner_all);

    const auto second = start(kScale);
    expectPackedAsOptionsSay(second);
    expectWholeSet(second, kScale);
    EXPECT_EQ(painter->count(kScale), static_cast<int>(kSetSize)) << "nothing painted the second time";
    EXPECT_TRUE(warnings.empty());
}

TEST_F(ScaledSets, PicturesPaintedInBandsArriveAndAreKeptAsWhenPaintedWhole) {
    start(kScale);
    std::ifstream in(file(kScale), std::ios::binary);
    const std::string whole((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    in.close();
    for (const int rows : {1, 3, 37}) {
        SCOPED_TRACE(rows);
        fs::remove(file(kScale));
        rowsPerBand = rows;
        const auto got = start(kScale);
        expectPackedAsOptionsSay(got);
        expectWholeSet(got, kScale);
        std::ifstream again(file(kScale), std::ios::binary);
        EXPECT_TRUE(std::string((std::istreambuf_iterator<char>(again)), std::istreambuf_iterator<char>()) == whole)
            << "the very same file";
    }
}

TEST_F(ScaledSets, APaintingThatFailsHalfWayHandsNothingOfItOverAndTheSetIsNotKept) {
    // One handed over with its pixels, one packed, the title's picture.
    for (const Pic failing : {Pic::b3, Pic::Imagehstor, Pic::Img0}) {
        SCOPED_TRACE(static_cast<int>(failing));
        failsHalfWay = failing;
        rowsPerBand = 2;
        Received got;
        {
            app::ScaledSetPainter p(options(), [&](app::ScaledPicture pic) { got.add(std::move(pic)); });
            p.want(kScale);
            EXPECT_TRUE(got.waitFor(kScale, kSetSize - 1));
            settle(p);
        }
        EXPECT_EQ(got.of(kScale), kSetSize - 1);
        for (const app::ScaledPicture& pic : got.pictures) EXPECT_NE(pic.id, failing);
        EXPECT_FALSE(fs::exists(file(kScale))) << "a set without that picture is not kept";
        EXPECT_TRUE(!fs::exists(cache) || fs::is_empty(cache)) << "nor half a file";
    }
}

TEST_F(ScaledSets, WhileTheSetIsPaintedThePackedPicturesUnpackFromAFileOfNoName) {
    // The last picture waits: the rest are handed over, the set unwritten.
    painter->hold(kScale);
    painter->gateOnly = Pic::imghorror5;
    Received got;
    app::ScaledSetPainter p(options(), [&](app::ScaledPicture pic) { got.add(std::move(pic)); });
    p.want(kScale);
    ASSERT_TRUE(got.waitFor(kScale, kSetSize - 1));
    painter->waitUntilHeld();
    std::vector<fs::path> named;
    for (const auto& e : fs::directory_iterator(cache)) named.push_back(e.path());
    EXPECT_TRUE(named.empty()) << "frames set aside under no name";
    // ... in a file of the cache folder, open, its name gone.
    std::size_t scratch = 0;
    for (const auto& fd : fs::directory_iterator("/proc/self/fd")) {
        std::error_code ec;
        const std::string to = fs::read_symlink(fd.path(), ec).string();
        if (to.starts_with(cache.string() + "/") && to.ends_with(" (deleted)"))
            scratch = std::max<std::size_t>(scratch, static_cast<std::size_t>(fs::file_size(fd.path(), ec)));
    }
    EXPECT_GT(scratch, 0u) << "the frames are in a file, not in memory";
    {
        const std::lock_guard<std::mutex> l(got.lock);
        for (const app::ScaledPicture& pic : got.pictures) {
            if (!pic.picture->source) continue;
            SCOPED_TRACE(static_cast<int>(pic.id));
            pic.picture->drop();
            EXPECT_EQ(pic.picture->at(1, 1), colourOf(pic.id, kScale));
        }
    }
    painter->release();
    ASSERT_TRUE(got.waitFor(kScale, kSetSize));
    settle(p);
    p.stop();
    expectWholeSet(got.pictures, kScale);
    EXPECT_TRUE(fs::exists(file(kScale)));
}

TEST_F(ScaledSets, ADamagedFileIsPaintedAnewAndWrittenWhole) {
    start(kScale);
    std::ifstream in(file(kScale), std::ios::binary);
    const std::string good((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    in.close();
    const struct {
        const char* what;
        std::string bytes;
        int painted;  // pictures painted anew
    } cases[] = {
        {"a byte flipped in the last picture's pixels", [&] {
             std::string b = good;
             b[b.size() - 3] = static_cast<char>(b[b.size() - 3] ^ 0x40);
             return b;
         }(), static_cast<int>(kSetSize)},
        {"a byte flipped in the header", [&] {
             std::string b = good;
             b[12] = static_cast<char>(b[12] ^ 1);
             return b;
         }(), static_cast<int>(kSetSize)},
        {"cut short", good.substr(0, good.size() * 2 / 3), static_cast<int>(kSetSize)},
        {"empty", "", static_cast<int>(kSetSize)},
        {"far too long", good + std::string(8u << 20, 'x'), static_cast<int>(kSetSize)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::ofstream(file(kScale), std::ios::binary | std::ios::trunc) << c.bytes;
        const int before = painter->count(kScale);
        expectWholeSet(start(kScale), kScale);
        EXPECT_EQ(painter->count(kScale) - before, c.painted);
        std::ifstream again(file(kScale), std::ios::binary);
        EXPECT_EQ(std::string((std::istreambuf_iterator<char>(again)), std::istreambuf_iterator<char>()), good)
            << "written whole again";
    }
}

// The pictures kept packed take their frames from the cache file while
// hidden, after a start that read the file and after one that painted and
// wrote it alike. Whatever becomes of the file meanwhile, each unpacks to
// its own pixels or to none (the window then draws its 1x picture
// resampled): never to other ones.
TEST_F(ScaledSets, HiddenPicturesUnpackFromTheCacheFileAndNeverToWrongPixels) {
    const auto overwrite = [](const fs::path& f, std::size_t from) {
        const auto size = fs::file_size(f);
        std::fstream out(f, std::ios::binary | std::ios::in | std::ios::out);
        out.seekp(static_cast<std::streamoff>(from));
        out << std::string(size - from, 'x');
    };
    const std::size_t header = assets::cacheHeaderBytes({"1.0.0", "key", kScale});
    const struct {
        const char* what;
        std::function<void(const fs::path&)> change;
        bool drawn;  // their own pixels; else none
    } cases[] = {
        {"left alone", [](const fs::path&) {}, true},
        {"deleted", [](const fs::path& f) { fs::remove(f); }, true},
        {"replaced by another set", [&](const fs::path& f) {
             fs::copy_file(file(0.2), root / "new");
             fs::rename(root / "new", f);
         }, true},
        {"another set copied over it in place", [&](const fs::path& f) {
             fs::copy_file(file(0.2), f, fs::copy_options::overwrite_existing);
         }, false},
        {"cut short after its header", [&](const fs::path& f) { fs::resize_file(f, header + 5); }, false},
        {"its frames written over in place", [&](const fs::path& f) { overwrite(f, header); }, false},
    };
    start(0.2);
    for (const bool filled : {false, true}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(filled ? "read from the file: " : "painted and written: ") + c.what);
            fs::remove(file(kScale));
            if (filled) start(kScale);
            const auto got = start(kScale);
            ASSERT_TRUE(fs::exists(file(kScale)));
            c.change(file(kScale));
            for (const app::ScaledPicture& p : got) {
                if (p.id != Pic::Imagehstor && p.id != Pic::imghorror1) continue;
                const ui::Bitmap& b = *p.picture;
                b.drop();
                b.ready();
                if (c.drawn) {
                    ASSERT_EQ(b.pixels.size(), static_cast<std::size_t>(b.width) * static_cast<std::size_t>(b.height));
                    EXPECT_EQ(b.at(b.width / 2, b.height / 2), colourOf(p.id, kScale));
                } else {
                    EXPECT_TRUE(b.pixels.empty()) << static_cast<int>(p.id);
                }
            }
        }
    }
}

TEST_F(ScaledSets, TheSetsOfOtherScalesOrAnotherVersionAreNotRead) {
    start(kScale);
    // The file of another scale under this scale's name: its sizes differ.
    start(0.2);
    fs::copy_file(file(0.2), file(kScale), fs::copy_options::overwrite_existing);
    const int before = painter->count(kScale);
    expectWholeSet(start(kScale), kScale);
    EXPECT_EQ(painter->count(kScale) - before, static_cast<int>(kSetSize));

    // Another version paints its own set; the old version's files go.
    const int beforeVersion = painter->count(kScale);
    expectWholeSet(start(kScale, options("1.0.1")), kScale);
    EXPECT_EQ(painter->count(kScale) - beforeVersion, static_cast<int>(kSetSize));
    EXPECT_TRUE(fs::exists(file(kScale, "1.0.1")));
    EXPECT_FALSE(fs::exists(file(kScale)));
    EXPECT_FALSE(fs::exists(file(0.2)));
}

TEST_F(ScaledSets, ALinkPlantedInTheCacheIsNeitherReadNorWrittenThrough) {
    start(kScale);
    const fs::path elsewhere = root / "elsewhere";
    fs::rename(file(kScale), elsewhere);
    fs::create_symlink(elsewhere, file(kScale));
    const auto size = fs::file_size(elsewhere);
    const int before = painter->count(kScale);
    start(kScale);
    EXPECT_EQ(painter->count(kScale) - before, static_cast<int>(kSetSize));
    EXPECT_FALSE(fs::is_symlink(file(kScale)));
    EXPECT_EQ(fs::file_size(elsewhere), size);
}

TEST_F(ScaledSets, ACacheThatCannotBeMadeOrWrittenPaintsEachStartAndWarnsOnce) {
    // The cache's parent is a file: the folder can never be made.
    fs::create_directories(root / "cache");
    std::ofstream(root / "cache" / "file") << "x";
    cache = root / "cache" / "file" / "nightdropper";
    app::ScaledSetOptions o = options();
    expectWholeSet(start(kScale, o), kScale);
    expectWholeSet(start(kScale, o), kScale);
    EXPECT_EQ(painter->count(kScale), 2 * static_cast<int>(kSetSize));
    {
        // Within one run a second scale fails too, and is not said again.
        Received got;
        app::ScaledSetPainter p(options(), [&](app::ScaledPicture pic) { got.add(std::move(pic)); });
        p.want(kScale);
        ASSERT_TRUE(got.waitFor(kScale, kSetSize));
        p.want(0.2);
        ASSERT_TRUE(got.waitFor(0.2, kSetSize));
        settle(p);
    }
    EXPECT_EQ(warnings.size(), 3u) << "one a run";
}

TEST_F(ScaledSets, AScaleNoLongerWantedIsDroppedAndNothingOfItArrivesAfterTheAsk) {
    painter->hold(kScale);
    Received got;
    app::ScaledSetPainter p(options(), [&](app::ScaledPicture pic) { got.add(std::move(pic)); });
    p.want(kScale);
    painter->waitUntilHeld();
    p.want(0.2);
    const std::size_t before = got.of(kScale);
    painter->release();
    ASSERT_TRUE(got.waitFor(0.2, kSetSize));
    settle(p);
    p.stop();
    EXPECT_EQ(got.of(kScale), before) << "nothing of the old scale after the new ask";
    EXPECT_LE(painter->count(kScale), 3) << "at most the pictures under way when it was dropped";
    EXPECT_FALSE(fs::exists(file(kScale)));
    EXPECT_TRUE(fs::exists(file(0.2)));
}

TEST_F(ScaledSets, StoppingNeverWaitsBehindALongPainting) {
    painter->hold(kScale);
    std::weak_ptr<FakePainter> watch = painter;
    {
        Received got;
        app::ScaledSetPainter p(options(), [&](app::ScaledPicture pic) { got.add(std::move(pic)); });
        p.want(kScale);
        painter->waitUntilHeld();
        const auto t0 = std::chrono::steady_clock::now();
        p.stop(50ms);
        EXPECT_LT(std::chrono::steady_clock::now() - t0, 2s);
        EXPECT_TRUE(p.abandoned());
        EXPECT_EQ(got.of(kScale), 0u);
    }
    // The worker left behind finishes on its own and lets go of everything.
    painter->release();
    painter.reset();
    for (int i = 0; i < 5000 && !watch.expired(); ++i) std::this_thread::sleep_for(1ms);
    EXPECT_TRUE(watch.expired());
}

// The paintings' costs for the budget's tests: the three large pictures
// hold 10 units each and take 30 ms, the rest 3 units and 5 ms, painted at
// a scale whose square is exact. The large ones go first.
constexpr double kBudgetScale = 0.5;
constexpr std::size_t kLarge = 10000;
constexpr std::size_t kSmall = 3000;

struct Budgets : ScaledSets {
    // `budget` at kBudgetScale, and `most` at any scale (0: no bound).
    app::ScaledSetOptions budgeted(std::size_t budget, unsigned workers, std::size_t most = 0) {
        for (Pic id : assets::scaledSet()) {
            painter->bytesOf[id] = kSmall;
            painter->takes[id] = 5ms;
        }
        for (Pic id : {Pic::Img0, Pic::Imageback, Pic::Imagehstor}) {
            painter->bytesOf[id] = kLarge;
            painter->takes[id] = 30ms;
        }
        painter->budget = most > 0 ? std::min(budget, most) : budget;
        app::ScaledSetOptions o = options();
        o.memoryBudgetMost = most;
        o.workers = workers;
        o.cost = [p = painter](Pic id, double) {
            const std::size_t bytes = p->bytesOf.at(id);
            return app::PaintingCost{bytes, static_cast<double>(bytes)};
        };
        o.memoryBudget = budget == 0 ? 0 : static_cast<std::size_t>(static_cast<double>(budget) / (kBudgetScale * kBudgetScale));
        return o;
    }
};

TEST_F(Budgets, ThePaintingsUnderWayNeverHoldMoreThanTheBudgetAndOneLargerStillRunsAlone) {
    const struct {
        const char* what;
        std::size_t budget;
        std::size_t cap;   // the budget's most at any scale
        std::size_t most;  // held at once, at most
        bool sideBySide;   // room for two paintings at once
    } cases[] = {
        {"room for a large one and three small ones", kLarge + 3 * kSmall, 0, kLarge + 3 * kSmall, true},
        {"room for a large one alone", kLarge, 0, kLarge, true},
        {"less than a large one or two small ones: each runs alone", kLarge / 2, 0, kLarge, false},
        {"room for all at the scale, at most a large one's at any", 40 * kLarge, kLarge, kLarge, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        painter = std::make_shared<FakePainter>();
        fs::remove_all(cache);
        expectWholeSet(start(kBudgetScale, budgeted(c.budget, 4, c.cap)), kBudgetScale);
        const std::lock_guard<std::mutex> l(painter->lock);
        EXPECT_EQ(painter->overBudget, 0);
        EXPECT_LE(painter->heldMost, c.most);
        if (c.sideBySide)
            EXPECT_GE(painter->mostUnderWay, 2);
        else
            EXPECT_EQ(painter->mostUnderWay, 1);
    }
    // Without a budget the large ones run side by side, which none of the
    // budgets above allowed (so those show the bound, not the painter's pace).
    painter = std::make_shared<FakePainter>();
    fs::remove_all(cache);
    expectWholeSet(start(kBudgetScale, budgeted(0, 4)), kBudgetScale);
    EXPECT_GE(painter->heldMost, 2 * kLarge);
}

TEST_F(Budgets, ADroppedScalesPaintingHoldsItsShareUntilItEnds) {
    // The large picture of the first scale is held at the gate; the next
    // scale's paintings, each as large as the room left, wait for it.
    painter->hold(kScale);
    app::ScaledSetOptions o = budgeted(kLarge, 4);
    Received got;
    app::ScaledSetPainter p(std::move(o), [&](app::ScaledPicture pic) { got.add(std::move(pic)); });
    p.want(kScale);
    painter->waitUntilHeld();
    p.want(kBudgetScale);
    std::this_thread::sleep_for(50ms);
    EXPECT_EQ(painter->count(kBudgetScale), 0) << "nothing of the new scale beside the one under way";
    painter->release();
    ASSERT_TRUE(got.waitFor(kBudgetScale, kSetSize));
    settle(p);
    const std::lock_guard<std::mutex> l(painter->lock);
    EXPECT_EQ(painter->overBudget, 0);
}

TEST_F(ScaledSets, TheSetsFirstPictureIsPaintedFirstThenTheLongestPaintings) {
    // One worker and no cache: the paintings start in the order planned.
    const std::map<Pic, double> work{{Pic::Imagehstor, 5}, {Pic::imghorror3, 4}, {Pic::b3, 3}, {Pic::Imagenext, 3}};
    app::ScaledSetOptions o = options();
    o.cacheFolder.clear();
    o.workers = 1;
    o.cost = [&](Pic id, double) { return app::PaintingCost{0, work.contains(id) ? work.at(id) : 0.0}; };
    Received got;
    app::ScaledSetPainter p(std::move(o), [&](app::ScaledPicture pic) { got.add(std::move(pic)); });
    p.want(kScale);
    ASSERT_TRUE(got.waitFor(kScale, kSetSize));
    settle(p);
    const std::lock_guard<std::mutex> l(painter->lock);
    ASSERT_EQ(painter->order.size(), kSetSize);
    // The title's picture whatever it costs; equal costs in the set's order.
    const std::vector<Pic> first(painter->order.begin(), painter->order.begin() + 6);
    EXPECT_EQ(first, (std::vector<Pic>{Pic::Img0, Pic::Imagehstor, Pic::imghorror3, Pic::b3, Pic::Imagenext, Pic::b0}));
}

TEST(ScaledSetWorkers, OneCoreIsLeftToTheGameAndAtMostFourPaint) {
    const std::pair<unsigned, unsigned> cases[] = {{0, 1}, {1, 1}, {2, 1}, {3, 2}, {4, 3}, {5, 4}, {15, 4}};
    for (const auto& [cores, workers] : cases) EXPECT_EQ(app::scaledSetWorkers(cores), workers) << cores;
}

}  // namespace
