// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#pragma once
// The high-score file "highscr.qwe" in the working directory: 27 lines, each
// ended by CR LF. Lines 1 .. 18 hold level and points of places 1 .. 9 in
// decimal, lines 19 .. 27 the display lines of places 1 .. 9.

#include <array>
#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "scene/Scene.h"
#include "score/HighScoreTable.h"

namespace score {

inline constexpr const char* HighScoreFileName = "highscr.qwe";
// The new table is written first to a file of a name of its own that
// begins with this, then renamed over the file.
inline constexpr const char* HighScoreTempName = "highscr.$$$";
// Copies of the game saving the table take turns by an exclusive lock on
// this file beside it, and wait at most HighScoreLockWait for their turn.
inline constexpr const char* HighScoreLockSuffix = ".lock";
inline constexpr std::chrono::milliseconds HighScoreLockWait{2000};

// The display lines of a file, and whether any had to be cut.
struct DisplayLines {
    std::array<std::string, 9> lines;
    bool cut = false;  // a line was longer than MaxDisplayLine
};

// Reads the file's text: each of the first 18 lines is stored into the table
// as soon as it is read; one that is not a number, or a text that ends
// before it, stops the reading with ui::Error and leaves the places not yet
// read as they were. Then the nine display lines, empty where the text has
// ended, without control characters, cut at MaxDisplayLine characters.
DisplayLines readHighScores(std::string_view text, HighScoreTable& table);

// Start-up: the table and the list's lines from the file. Only when the file
// does not exist is there no table: every place is level 1 with 0 points and
// the list keeps its lines. A file that cannot be opened or read, is not a
// regular file or is damaged throws ui::Error with what was read so far
// kept; such a file, and one too long to load whole, sets
// table.KeepFileBeforeSave.
void loadHighScores(HighScoreTable& table, scene::Scene& s);

// The table at path as a save finds it: missing, read whole, or damaged (it
// did not load whole for any reason loadHighScores keeps a file aside for).
struct TableOnDisk {
    enum State { Missing, Whole, Damaged } state = Missing;
    HighScoreTable table;
    std::vector<std::string> lines;  // when Whole: the display lines, place 1 first
};
TableOnDisk readTableOnDisk(const std::string& path);

// The file's 27 lines for the table and its display lines (place 1 first).
std::string formatHighScores(const HighScoreTable& table, const std::vector<std::string>& lines);

// Kept copies of a file that did not load whole are named "highscr.qwe"
// followed by this and a number: "highscr.qwe.damaged-1", "-2", ...
inline constexpr const char* KeptFileMarker = ".damaged-";

// Writes the file without ever losing the old one: the whole new file goes
// to a new "highscr.$$$..." of a name no one else holds (never through a
// planted link, never shared with a second copy of the game saving at the
// same time) and onto the disk, then replaces "highscr.qwe" in one rename.
// A "highscr.qwe" that is a symbolic link is followed: the file it names is
// replaced, the link stays. A failure throws ui::Error and leaves the old
// file as it was.
//
// Another copy of the game may have saved since this one read the file.
// Under the lock beside the file, the save reads the file again and merges
// into it the places of table and lines that it does not hold yet
// (mergeResults); table and lines become the merged table, which is written.
// A file that is then found damaged is kept aside under a new name first (a
// failure to do so saves nothing), and the result is the full path of the
// kept copy. When the lock cannot be had within HighScoreLockWait, the save
// says so on standard error and writes table and lines as they are,
// keeping the old file aside first when table.KeepFileBeforeSave is set.
// The flag is cleared by a save that gets that far.
std::optional<std::string> saveHighScores(HighScoreTable& table, std::vector<std::string>& lines);

// What the player is told after a save kept the old file at keptPath.
std::string keptFileNotice(const std::string& keptPath);

}  // namespace score
