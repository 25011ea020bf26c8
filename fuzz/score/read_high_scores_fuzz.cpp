// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

// Feeds arbitrary bytes to the high-score file reader. Whatever the input,
// the reader must not crash; a display line never holds a control
// character; and a table it reads in full is written back to a file that
// reads to the same table and lines. No display line is longer than the
// file may hold.

#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "score/DisplayLine.h"
#include "score/HighScoreFile.h"
#include "ui/Error.h"

namespace {

void check(bool ok) {
    if (!ok) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    score::HighScoreTable table;
    std::array<std::string, 9> display;
    try {
        display = score::readHighScores(text, table).lines;
    } catch (const ui::Error&) {
        return 0;
    }
    for (const auto& line : display) {
        check(line.size() <= score::MaxDisplayLine);
        for (char c : line) check(static_cast<unsigned char>(c) >= 0x20 && c != 0x7f);
    }

    const std::string written = score::formatHighScores(table, {display.begin(), display.end()});
    score::HighScoreTable again;
    const auto displayAgain = score::readHighScores(written, again).lines;
    check(displayAgain == display);
    for (std::size_t i = 0; i < table.places.size(); ++i) {
        check(again.places[i].Level == table.places[i].Level);
        check(again.places[i].Points == table.places[i].Points);
    }
    check(score::formatHighScores(again, {displayAgain.begin(), displayAgain.end()}) == written);
    return 0;
}
