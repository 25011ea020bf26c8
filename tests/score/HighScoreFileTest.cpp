// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>

#include "../app/GameWindow.h"
#include "../app/ScratchDirectory.h"
#include "score/HighScoreFile.h"
#include "ui/Colors.h"
#include "ui/Error.h"

namespace {

using scoretest::readBytes;
using scoretest::ScratchDirectory;
using scoretest::writeBytes;

// 27 lines, each ended by CR LF.
std::string fileOf(const std::vector<std::string>& lines) {
    std::string out;
    for (const auto& l : lines) out += l + "\r\n";
    return out;
}

// Nine pairs of level and points, best first, then the nine display lines. Index 2 is thus the
// level of the second place, and index 18 the first display line.
const std::vector<std::string> SortedLines{"9",  "900", "8", "800", "7", "700", "6", "600", "5",
                                           "500", "4",  "400", "3", "300", "2", "200", "1", "100",
                                           "l1", "l2", "l3", "l4", "l5", "l6", "l7", "l8", "l9"};

// One text for the reader and what it must leave behind. The places listed are those it got to,
// and the rest keep the defaults of a new table.
struct Damaged {
    const char* what;
    std::string text;
    std::string error;  // empty: no error
    std::array<score::HighScorePlace, 9> places;
    std::array<std::string, 9> display;
};

std::vector<std::string> withLine(std::vector<std::string> lines, std::size_t index, std::string line) {
    lines[index] = std::move(line);
    return lines;
}
std::vector<std::string> firstLines(std::size_t n) { return {SortedLines.begin(), SortedLines.begin() + static_cast<long>(n)}; }

TEST(HighScoreReader, EachDamageStopsWhereItIsAndKeepsWhatWasRead) {
    const std::array<std::string, 9> none{};
    // The numbers are read in file order, level before points, so damage at index 3 leaves the
    // second place as {8, 0}. Only the first 18 lines must be there; display lines may be missing.
    // In the quoting case, fifty digits are cut to forty and followed by dots.
    const Damaged cases[] = {
        {"a word where a number belongs", fileOf(withLine(SortedLines, 2, "abc")),
         "highscr.qwe, line 3: 'abc' is not a valid number", {{{9, 900}}}, none},
        {"a half-read place keeps its level", fileOf(withLine(SortedLines, 3, "")),
         "highscr.qwe, line 4: '' is not a valid number", {{{9, 900}, {8, 0}}}, none},
        {"fewer than 18 lines", fileOf(firstLines(7)),
         "highscr.qwe, line 8: the file ends where a number should be",
         {{{9, 900}, {8, 800}, {7, 700}, {6, 0}}}, none},
        {"an empty file", "", "highscr.qwe, line 1: the file ends where a number should be", {}, none},
        {"a number beyond 32 bits", fileOf(withLine(SortedLines, 1, "2147483648")),
         "highscr.qwe, line 2: '2147483648' is not a valid number", {{{9, 0}}}, none},
        {"a long line is quoted in part", fileOf(withLine(SortedLines, 0, std::string(50, '7'))),
         "highscr.qwe, line 1: '" + std::string(40, '7') + "...' is not a valid number", {}, none},
        {"control characters are not quoted", fileOf(withLine(SortedLines, 0, "1\t2")),
         "highscr.qwe, line 1: '12' is not a valid number", {}, none},
        {"display lines missing at the end read as empty", fileOf(firstLines(22)), "",
         {{{9, 900}, {8, 800}, {7, 700}, {6, 600}, {5, 500}, {4, 400}, {3, 300}, {2, 200}, {1, 100}}},
         {"l1", "l2", "l3", "l4", "", "", "", "", ""}},
        {"line feeds alone end lines too; the last line needs no end", "9\n900\n8\n800\n7\n700\n6\n600\n5\n500\n4\n400\n3\n300\n2\n200\n1\n100\nl1\nl2",
         "", {{{9, 900}, {8, 800}, {7, 700}, {6, 600}, {5, 500}, {4, 400}, {3, 300}, {2, 200}, {1, 100}}},
         {"l1", "l2", "", "", "", "", "", "", ""}},
        {"control characters leave the display lines", fileOf(withLine(SortedLines, 18, std::string("a\tb\0c\rd", 7))), "",
         {{{9, 900}, {8, 800}, {7, 700}, {6, 600}, {5, 500}, {4, 400}, {3, 300}, {2, 200}, {1, 100}}},
         {"abcd", "l2", "l3", "l4", "l5", "l6", "l7", "l8", "l9"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        score::HighScoreTable table;
        std::array<std::string, 9> display{};
        std::string error;
        try {
            // The table is filled through the reference while reading, so it keeps the numbers
            // before the damage. The display lines come as the return value, so a throw leaves
            // display empty.
            display = score::readHighScores(c.text, table).lines;
        } catch (const ui::Error& e) {
            error = e.what();
        }
        EXPECT_EQ(error, c.error);
        for (std::size_t i = 0; i < 9; ++i) {
            EXPECT_EQ(table.places[i].Level, c.places[i].Level) << "place " << i + 1;
            EXPECT_EQ(table.places[i].Points, c.places[i].Points) << "place " << i + 1;
        }
        EXPECT_EQ(display, c.display);
    }
}

TEST(HighScoreWriter, WritesTwentySevenLinesEndedByCrLf) {
    score::HighScoreTable table;
    // Gives the numbers of SortedLines: i = 0 makes {9, 900} and i = 8 makes {1, 100}.
    for (std::size_t i = 0; i < 9; ++i) table.places[i] = {static_cast<int>(9 - i), static_cast<int>(900 - 100 * i)};
    EXPECT_EQ(score::formatHighScores(table, {"l1", "l2", "l3", "l4", "l5", "l6", "l7", "l8", "l9"}), fileOf(SortedLines));
}

TEST(HighScoreWriter, NoControlCharacterReachesTheFile) {
    score::HighScoreTable table;
    // The length 3 carries the NUL into the text to be written. Only three lines are passed, so
    // six display lines are left for the writer to fill.
    const std::string text = score::formatHighScores(table, {"a\r\nb", "c\nd", std::string("e\0f", 3)});
    std::vector<std::string> lines;
    // Splitting at the CR LF pair catches both ways a control character could slip through: a full
    // pair inside a name would raise the count above 27, and a lone CR or LF would stay in its
    // line and fail the comparison.
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t end = text.find("\r\n", at);
        ASSERT_NE(end, std::string::npos);
        lines.push_back(text.substr(at, end - at));
        at = end + 2;
    }
    ASSERT_EQ(lines.size(), 27u);
    EXPECT_EQ(lines[18], "ab");
    EXPECT_EQ(lines[19], "cd");
    EXPECT_EQ(lines[20], "ef");
    EXPECT_EQ(lines[21], "") << "lines the list lacks are written empty";
}

TEST(HighScoreWriter, FormattedTableReadsBackTheSame) {
    score::HighScoreTable table;
    // Ties, zeros and negative numbers are included, and the lines below hold leading and trailing
    // spaces, an empty line and a byte above ASCII, because all of them must come back unchanged.
    const std::array<score::HighScorePlace, 9> places{{{100, 54321}, {12, 1234}, {3, 450}, {3, 450}, {2, 0}, {1, 7}, {1, 0}, {0, 0}, {-1, -5}}};
    table.places = places;
    const std::vector<std::string> lines{"100 L 54321 P Bo", "12 L   1234 P Ann", "3 L     450 P ", "x", "  .", "", "Zo\xeb", "8", "9"};
    score::HighScoreTable back;
    const auto display = score::readHighScores(score::formatHighScores(table, lines), back).lines;
    for (std::size_t i = 0; i < 9; ++i) {
        EXPECT_EQ(back.places[i].Level, places[i].Level);
        EXPECT_EQ(back.places[i].Points, places[i].Points);
        EXPECT_EQ(display[i], lines[i]);
    }
}

// The names in the working directory, sorted.
std::vector<std::string> folderNames() {
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(".")) names.push_back(e.path().filename().string());
    // A directory is listed in no particular order, so the names are sorted to be compared with a
    // fixed list.
    std::sort(names.begin(), names.end());
    return names;
}

// What a save leaves in the folder besides the table: the lock that copies
// of the game share.
const std::string LockFile = std::string(score::HighScoreFileName) + score::HighScoreLockSuffix;

TEST(HighScoreSave, ReplacesTheFileAndLeavesNoTemporaryFile) {
    ScratchDirectory dir;
    score::HighScoreTable table;
    std::vector<std::string> lines;
    score::saveHighScores(table, lines);
    EXPECT_EQ(readBytes("highscr.qwe"), score::formatHighScores(table, {}));
    table.places[0] = {5, 50};
    lines = {"five"};
    score::saveHighScores(table, lines);
    // A save can change the table and lines it is given, by merging in what is on disk, so the
    // expected text is formatted after the save.
    EXPECT_EQ(readBytes("highscr.qwe"), score::formatHighScores(table, lines));
    EXPECT_EQ(folderNames(), (std::vector<std::string>{"highscr.qwe", LockFile}));
}

TEST(HighScoreSave, APlantedTemporaryNameIsNeitherFollowedNorOverwritten) {
    ScratchDirectory dir;
    writeBytes("elsewhere", "someone else's file");
    std::filesystem::create_symlink("elsewhere", "highscr.$$$");
    writeBytes("highscr.$$$.old", "a leftover from an earlier crash");
    score::HighScoreTable table;
    std::vector<std::string> lines;
    score::saveHighScores(table, lines);
    EXPECT_EQ(readBytes("highscr.qwe"), score::formatHighScores(table, {}));
    // Writing to the temporary name through the link would have changed this file.
    EXPECT_EQ(readBytes("elsewhere"), "someone else's file");
    EXPECT_TRUE(std::filesystem::is_symlink("highscr.$$$"));
    EXPECT_EQ(readBytes("highscr.$$$.old"), "a leftover from an earlier crash");
    EXPECT_EQ(folderNames(),
              (std::vector<std::string>{"elsewhere", "highscr.$$$", "highscr.$$$.old", "highscr.qwe", LockFile}));
}

// Runs in a child process: files may grow to 20 bytes only, so the write
// stops part of the way through as on a full disk. Exits 0 when the save
// failed naming the player's file, not the temporary, and left the old
// file whole and no partial file behind.
[[noreturn]] void saveOnAFullDisk(const std::string& old) {
    ::signal(SIGXFSZ, SIG_IGN);
    // The limit holds for the whole process, hence the child. With SIGXFSZ ignored, a write beyond
    // 20 bytes fails with an error instead of killing the process. The table cannot fit: the line
    // ends of its 27 lines alone take 54 bytes.
    const rlimit small{20, 20};
    ::setrlimit(RLIMIT_FSIZE, &small);
    // Stays 1 when the save reports no error; 2 means it failed as it should but broke one of the
    // conditions below.
    int code = 1;
    try {
        score::HighScoreTable table;
        table.places[0] = {10, 10};
        std::vector<std::string> lines{"ten"};
        score::saveHighScores(table, lines);
    } catch (const ui::Error& e) {
        const bool oldKept = readBytes("highscr.qwe") == old;
        const bool noPartial = folderNames() == std::vector<std::string>{"highscr.qwe", LockFile};
        const bool named = std::string(e.what()) == "Cannot write highscr.qwe: File too large";
        if (!named) std::fprintf(stderr, "the save said: %s\n", e.what());
        code = oldKept && noPartial && named ? 0 : 2;
    }
    // Leaves at once, running no destructors or exit handlers in the child.
    std::_Exit(code);
}

TEST(HighScoreSave, ADiskThatFillsUpMidWayLeavesTheOldFileWholeAndNamesIt) {
    ScratchDirectory dir;
    const std::string old = fileOf(SortedLines);
    writeBytes("highscr.qwe", old);
    // The empty pattern accepts whatever the child prints, so the exit code alone decides. The
    // child works in the same folder, which lets the parent check the file again afterwards.
    EXPECT_EXIT(saveOnAFullDisk(old), ::testing::ExitedWithCode(0), "");
    EXPECT_EQ(readBytes("highscr.qwe"), old);
}

TEST(HighScoreSave, ACrashBeforeTheRenameLeavesTheOldFileWhole) {
    ScratchDirectory dir;
    const std::string old = fileOf(SortedLines);
    writeBytes("highscr.qwe", old);
    score::HighScoreTable table;
    // What a save has left when the power failed before the rename.
    writeBytes("highscr.$$$Xy12zw", score::formatHighScores(table, {}));

    // The next start reads the old table; the next save leaves the
    // leftover alone (it is too young to be taken for one) and replaces
    // the file.
    apptest::GameWindow w;
    EXPECT_EQ(w.main->highScores().places[0].Level, 9);
    EXPECT_EQ(w.s().HighList->items().front(), "l1");
    // A copy of the list's items, since the save takes the lines by reference and may change them.
    std::vector<std::string> lines = w.s().HighList->items();
    score::saveHighScores(w.main->highScores(), lines);
    // The table in memory equals the one on disk, so merging them must enter no place twice: the
    // file comes out the same to the byte.
    EXPECT_EQ(readBytes("highscr.qwe"), old);
    EXPECT_EQ(folderNames(), (std::vector<std::string>{"highscr.$$$Xy12zw", "highscr.qwe", LockFile}));
}

// A table kept in a synced folder through a link: the save replaces the
// file the link stands for, takes its lock there and keeps a damaged one
// aside there, and the link stays.
TEST(HighScoreSave, ATableThatIsALinkStaysALink) {
    ScratchDirectory dir;
    std::filesystem::create_directories("game");
    std::filesystem::create_directories("synced");
    std::filesystem::current_path("game");
    // The target is relative to the folder of the link, game, and not to the folder the test
    // started in.
    std::filesystem::create_symlink("../synced/highscr.qwe", "highscr.qwe");
    writeBytes("../synced/highscr.qwe", "damaged");
    score::HighScoreTable table;
    std::vector<std::string> lines;
    table.places[0] = {3, 30};
    lines = {"three"};
    const auto kept = score::saveHighScores(table, lines);
    // The text on disk is no table, so the save has to put it aside, and the name it returns lies
    // in the folder of the real file.
    EXPECT_EQ(kept, (dir.path() / "synced" / "highscr.qwe.damaged-1").string());
    EXPECT_EQ(readBytes("../synced/highscr.qwe.damaged-1"), "damaged");
    // A rename onto the link's own name would have put a plain file in its place.
    EXPECT_TRUE(std::filesystem::is_symlink("highscr.qwe"));
    EXPECT_EQ(readBytes("../synced/highscr.qwe"), score::formatHighScores(table, lines));
    EXPECT_EQ(folderNames(), std::vector<std::string>{"highscr.qwe"}) << "nothing beside the link";
    EXPECT_TRUE(std::filesystem::exists("../synced/highscr.qwe.lock"));
}

TEST(HighScoreLoad, WithoutAFileEveryPlaceIsLevelOneUnderTheStoredLines) {
    ScratchDirectory dir;
    apptest::GameWindow w;
    // A missing file counts as a fresh table at level 1, whereas a damaged or unreadable one
    // leaves the places it could not fill at level 0.
    for (const auto& p : w.main->highScores().places) {
        EXPECT_EQ(p.Level, 1);
        EXPECT_EQ(p.Points, 0);
    }
    EXPECT_EQ(w.s().HighList->items(),
              (std::vector<std::string>{scene::StoredHighListLines.begin(), scene::StoredHighListLines.end()}));
}

TEST(HighScoreLoad, ReadsTheFileIntoTheTableAndTheList) {
    ScratchDirectory dir;
    writeBytes("highscr.qwe", fileOf(SortedLines));
    apptest::GameWindow w;
    EXPECT_EQ(w.main->highScores().places[8].Level, 1);
    EXPECT_EQ(w.main->highScores().places[8].Points, 100);
    EXPECT_EQ(w.s().HighList->items(), (std::vector<std::string>{"l1", "l2", "l3", "l4", "l5", "l6", "l7", "l8", "l9"}));
}

// Starts the game in the working directory and closes the error box that
// the high-score file raises after closeAfter ms; returns what the boxes said.
std::vector<std::string> startClosingBoxes(apptest::GameWindow& w, long long closeAfter = 50) {
    std::vector<std::string> shown;
    w.app.onMessageShown = [&](const std::string& t) { shown.push_back(t); };
    // The key has to be scheduled before start(), because the box holds up start-up until it is
    // closed.
    w.keyLater(ui::vk::Return, closeAfter);
    w.app.start(w.form());
    // The handler refers to the local list shown, so it must be gone before this function returns.
    w.app.onMessageShown = nullptr;
    return shown;
}

TEST(HighScoreLoad, ADamagedFileIsReportedWithWhatWasReadKeptAndStartUpGoesOn) {
    ScratchDirectory dir;
    writeBytes("highscr.qwe", fileOf(withLine(SortedLines, 4, "five")));
    // The last argument leaves the game unstarted, so that startClosingBoxes can listen for the
    // box and schedule its key first.
    apptest::GameWindow w{1920, 1080, false};
    w.random.setFallback(0);
    EXPECT_EQ(startClosingBoxes(w), (std::vector<std::string>{"highscr.qwe, line 5: 'five' is not a valid number."}));
    const auto& places = w.main->highScores().places;
    EXPECT_EQ(places[1].Level, 8);
    EXPECT_EQ(places[2].Level, 0) << "not read: as before loading";
    EXPECT_EQ(places[8].Level, 0);
    // The reader failed before it returned any display lines, so the list still shows the stored
    // ones.
    EXPECT_EQ(w.s().HighList->items().front(), scene::StoredHighListLines.front());
    // The rest of start-up ran.
    EXPECT_FALSE(w.app.modalOpen());
    EXPECT_TRUE(w.s().PanelIntro->visible());
    EXPECT_EQ(w.s().VisaPoint->top(), -40);
    EXPECT_EQ(w.s().VisaPoint->font().size(), 20);
    EXPECT_EQ(w.g().cell(1).Image->name(), "Image1");
    EXPECT_EQ(w.form().color(), ui::color::Black);
}

// The title music's timer ticks while the box is up: a player who reads the
// box for a second must still get the game, not "Files missing. Reinstall game".
TEST(HighScoreLoad, StartUpGoesOnAfterTheBoxWasReadForASecond) {
    ScratchDirectory dir;
    writeBytes("highscr.qwe", "damaged");
    apptest::GameWindow w{1920, 1080, false};
    w.random.setFallback(0);
    EXPECT_EQ(startClosingBoxes(w, 1000), (std::vector<std::string>{"highscr.qwe, line 1: 'damaged' is not a valid number."}));
    EXPECT_FALSE(w.form().closed());
}

TEST(HighScoreLoad, AFileThatCannotBeReadIsReported) {
    ScratchDirectory dir;
    // A directory under the file's name exists but cannot be read as a file, even by a user whom
    // permission bits would not stop.
    std::filesystem::create_directory("highscr.qwe");
    apptest::GameWindow w{1920, 1080, false};
    w.random.setFallback(0);
    EXPECT_EQ(startClosingBoxes(w), (std::vector<std::string>{"Cannot read highscr.qwe: Is a directory."}));
    // Level 0 and not 1: a file that is there but unreadable is not treated as a missing one.
    EXPECT_EQ(w.main->highScores().places[0].Level, 0);
    EXPECT_TRUE(w.s().PanelIntro->visible());
}

}  // namespace
