#pragma once
// The high-score file "highscr.qwe" in the working directory: 27 lines, each
// ended by CR LF. Lines 1 .. 18 hold level and points of places 1 .. 9 in
// decimal, lines 19 .. 27 the display lines of places 1 .. 9.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "scene/Scene.h"
#include "score/HighScoreTable.h"

namespace score {

inline constexpr const char* HighScoreFileName = "highscr.qwe";
// The new table is written here first, then renamed over the file.
inline constexpr const char* HighScoreTempName = "highscr.$$$";

// Reads the file's text: each of the first 18 lines is stored into the table
// as soon as it is read; one that is not a number, or a text that ends
// before it, stops the reading with ui::Error and leaves the places not yet
// read as they were. Then the nine display lines, empty where the text has
// ended, without control characters.
std::array<std::string, 9> readHighScores(std::string_view text, HighScoreTable& table);

// Start-up: the table and the list's lines from the file. Without a file
// every place is level 1 with 0 points and the list keeps its lines. A
// damaged file throws ui::Error with what was read so far kept.
void loadHighScores(HighScoreTable& table, scene::Scene& s);

// The file's 27 lines for the table and its display lines (place 1 first).
std::string formatHighScores(const HighScoreTable& table, const std::vector<std::string>& lines);

// Writes the file without ever losing the old one: the whole new file goes
// to "highscr.$$$" and onto the disk, then replaces "highscr.qwe" in one
// rename. A failure throws ui::Error and leaves the old file as it was.
void saveHighScores(const HighScoreTable& table, const std::vector<std::string>& lines);

}  // namespace score
