// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

// High-score files that are not what the game wrote: whatever stands at
// "highscr.qwe", nothing on it may hang the start, and nothing a player had
// may be lost. A file that did not load whole is reported (or, when only its
// length was wrong, loaded in part) and kept aside under a new name before
// the first save replaces it.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>

#include "../app/GameWindow.h"
#include "../app/ScratchDirectory.h"
#include "../support/Watchdog.h"
#include "score/DisplayLine.h"
#include "score/HighScoreFile.h"
#include "ui/TextRenderer.h"

namespace {

namespace fs = std::filesystem;
using scoretest::readBytes;
using scoretest::writeBytes;

std::string tableOf(int level) {
    std::string out;
    for (int i = 0; i < 9; ++i) out += std::to_string(level) + "\r\n100\r\n";
    for (int i = 0; i < 9; ++i) out += std::to_string(level) + " L     100 P Old\r\n";
    return out;
}

// The game started in the scratch folder, every box it raises closed by
// the player after a moment.
struct Game {
    apptest::GameWindow w{1920, 1080, false};
    std::vector<std::string> shown;

    Game() {
        w.random.setFallback(0);
        w.app.onMessageShown = [this](const std::string& t) { shown.push_back(t); };
        w.keyLater(ui::vk::Return, 50);
        w.app.start(w.form());
    }
    // A game that ends at level 20 with 999 points, "Ann" entered.
    void enterResult() {
        w.startEmptyGame();
        w.s().TimerSpel->setEnabled(false);
        w.s().LevelText->setCaption("20");
        w.s().Point->setCaption("999");
        w.main->EndGame();
        ASSERT_EQ(w.form().focused(), w.s().Hightext);
        w.type("Ann");
        w.keyLater(ui::vk::Return, 500);  // closes a box the save raises
        w.key(ui::vk::Return);
        w.key(ui::vk::Return);  // OK
    }
};

bool isFifo(const std::string& name) {
    struct stat st {};
    return ::lstat(name.c_str(), &st) == 0 && S_ISFIFO(st.st_mode);
}

struct Hostile {
    const char* what;
    std::function<void()> plant;
    std::string reported;  // the box at start-up; empty: none
    // What the kept copy must be, checked against the planted original.
    std::function<bool(const std::string& kept)> keptIsTheOriginal;
};

std::function<bool(const std::string&)> sameBytes(std::string bytes) {
    return [bytes](const std::string& kept) { return fs::is_regular_file(kept) && readBytes(kept) == bytes; };
}

const std::string Bom = "\xEF\xBB\xBF" + tableOf(7);
const std::string LongLine = tableOf(7).substr(0, tableOf(7).find("7 L")) + std::string(1 << 20, 'x') + "\r\n";
const std::string Oversized = tableOf(7) + std::string(2 << 20, '#');

std::vector<Hostile> hostileFiles() {
    std::vector<Hostile> cases{
        {"a byte-order mark before the first number", [] { writeBytes("highscr.qwe", Bom); },
         "highscr.qwe, line 1: '\xEF\xBB\xBF" "7' is not a valid number.", sameBytes(Bom)},
        {"a stray byte in a number", [] { writeBytes("highscr.qwe", "7\r\n1x0\r\n" + tableOf(7).substr(8)); },
         "highscr.qwe, line 2: '1x0' is not a valid number.", sameBytes("7\r\n1x0\r\n" + tableOf(7).substr(8))},
        {"a link that loops: the file cannot be opened", [] { fs::create_symlink("highscr.qwe", "highscr.qwe"); },
         "Cannot open highscr.qwe: Too many levels of symbolic links.",
         [](const std::string& kept) { return fs::is_symlink(kept) && fs::read_symlink(kept) == "highscr.qwe"; }},
        {"a FIFO with no writer", [] { ASSERT_EQ(::mkfifo("highscr.qwe", 0644), 0); },
         "Cannot read highscr.qwe: not a regular file.", [](const std::string& kept) { return isFifo(kept); }},
        {"a device", [] { fs::create_symlink("/dev/zero", "highscr.qwe"); },
         "Cannot read highscr.qwe: not a regular file.",
         [](const std::string& kept) { return fs::read_symlink(kept) == "/dev/zero"; }},
        {"a display line of 1 MiB loads cut, without a box", [] { writeBytes("highscr.qwe", LongLine); }, "",
         sameBytes(LongLine)},
        {"a file longer than any table loads in part, without a box", [] { writeBytes("highscr.qwe", Oversized); },
         "", sameBytes(Oversized)},
    };
    if (::geteuid() != 0) {
        // Root opens any file, so this one only shows for a player.
        cases.push_back({"a file without read permission",
                         [] {
                             writeBytes("highscr.qwe", tableOf(7));
                             fs::permissions("highscr.qwe", fs::perms::none);
                         },
                         "Cannot open highscr.qwe: Permission denied.", [](const std::string& kept) {
                             return fs::status(kept).permissions() == fs::perms::none;
                         }});
    }
    return cases;
}

TEST(HostileTable, IsReportedKeptAsideBeforeTheFirstSaveAndNeverLost) {
    for (const Hostile& c : hostileFiles()) {
        SCOPED_TRACE(c.what);
        scoretest::ScratchDirectory dir;
        writeBytes("highscr.qwe.damaged-1", "an earlier kept copy");
        c.plant();
        std::unique_ptr<Game> g;
        {
            testsupport::Watchdog dog(10);
            g = std::make_unique<Game>();
        }
        EXPECT_EQ(g->shown, c.reported.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.reported});
        EXPECT_TRUE(g->w.s().PanelIntro->visible()) << "the start went on";
        for (const auto& line : g->w.s().HighList->items()) EXPECT_LE(line.size(), score::MaxDisplayLine);
        EXPECT_FALSE(fs::exists(fs::symlink_status("highscr.qwe.damaged-2"))) << "nothing is kept before a save";

        g->shown.clear();
        g->enterResult();
        const std::string kept = (fs::current_path() / "highscr.qwe.damaged-2").string();
        EXPECT_EQ(g->shown, std::vector<std::string>{score::keptFileNotice(kept)});
        EXPECT_TRUE(c.keptIsTheOriginal(kept));
        EXPECT_EQ(readBytes("highscr.qwe.damaged-1"), "an earlier kept copy") << "an earlier copy stays";
        ASSERT_TRUE(fs::is_regular_file(fs::symlink_status("highscr.qwe")));
        EXPECT_NE(readBytes("highscr.qwe").find("999 P Ann\r\n"), std::string::npos);

        // The file is now the game's own: the next save keeps nothing more.
        g->shown.clear();
        g->enterResult();
        EXPECT_TRUE(g->shown.empty());
        EXPECT_FALSE(fs::exists(fs::symlink_status("highscr.qwe.damaged-3")));
    }
}

TEST(HostileTable, AFolderInItsPlaceIsReportedAndNotSavedOver) {
    scoretest::ScratchDirectory dir;
    fs::create_directory("highscr.qwe");
    writeBytes("highscr.qwe/inside", "x");
    Game g;
    EXPECT_EQ(g.shown, std::vector<std::string>{"Cannot read highscr.qwe: Is a directory."});
    g.shown.clear();
    g.enterResult();
    ASSERT_EQ(g.shown.size(), 1u);
    EXPECT_EQ(g.shown[0], "Cannot read highscr.qwe: Is a directory.") << "the save cannot keep it, so saves nothing";
    EXPECT_EQ(readBytes("highscr.qwe/inside"), "x");
    EXPECT_EQ(g.w.main->highScores().places[0].Level, 20) << "the table stays in memory";
}

TEST(HostileTable, AMissingFileIsNoTableAndKeepsNothing) {
    scoretest::ScratchDirectory dir;
    Game g;
    EXPECT_TRUE(g.shown.empty());
    g.enterResult();
    EXPECT_TRUE(g.shown.empty());
    EXPECT_FALSE(fs::exists("highscr.qwe.damaged-1"));
    EXPECT_NE(readBytes("highscr.qwe").find("P Ann"), std::string::npos);
}

// A player whose folder has an accent in its name: the kept-file notice and
// an error box show the path as written. The boxes hold Latin-1 text, which
// the text renderer turns into UTF-8 to paint: what it paints is the path
// itself, not its bytes encoded twice ("josÃ©").
TEST(HostileTable, AFolderNamedInUtf8ShowsAsWrittenInTheBoxes) {
    scoretest::ScratchDirectory dir;
    const fs::path folder = dir.path() / "jos\xC3\xA9";
    fs::create_directory(folder);
    fs::current_path(folder);
    const std::string kept1 = (folder / "highscr.qwe.damaged-1").string();
    const std::string kept2 = (folder / "highscr.qwe.damaged-2").string();
    const auto latin1 = [](std::string path) {
        const auto at = path.find("jos\xC3\xA9");
        return path.replace(at, 5, "jos\xE9");
    };
    const std::string notice1 = "The old highscr.qwe, which could not be read whole, is kept as " + latin1(kept1) + ".";
    const std::string notice2 = "The old highscr.qwe, which could not be read whole, is kept as " + latin1(kept2) + ".";

    writeBytes("highscr.qwe", "damaged");
    Game g;
    g.shown.clear();
    g.enterResult();
    ASSERT_EQ(g.shown, std::vector<std::string>{notice1});
    EXPECT_NE(ui::latin1ToUtf8(g.shown[0]).find(kept1), std::string::npos) << "painted as written";

    // The next save fails after keeping the file aside (files may grow to
    // 20 bytes only, as on a full disk): the error box names both.
    writeBytes("highscr.qwe", "damaged again");
    g.shown.clear();
    rlimit limit{};
    ::getrlimit(RLIMIT_FSIZE, &limit);
    const rlimit small{20, limit.rlim_max};
    const auto oldHandler = ::signal(SIGXFSZ, SIG_IGN);
    ::setrlimit(RLIMIT_FSIZE, &small);
    g.enterResult();
    ::setrlimit(RLIMIT_FSIZE, &limit);
    ::signal(SIGXFSZ, oldHandler);
    ASSERT_EQ(g.shown, std::vector<std::string>{"Cannot write highscr.qwe: File too large. " + notice2});
    EXPECT_NE(ui::latin1ToUtf8(g.shown[0]).find(kept2), std::string::npos) << "painted as written";
    EXPECT_EQ(ui::latin1ToUtf8(g.shown[0]).find("\xC3\x83"), std::string::npos) << "never encoded twice";
}

}  // namespace
