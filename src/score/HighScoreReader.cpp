// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#include <string>

#include "score/Decimal.h"
#include "score/DisplayLine.h"
#include "score/HighScoreFile.h"
#include "ui/Error.h"

namespace score {

namespace {

// How much of a damaged line the error message quotes.
constexpr std::size_t MaxQuoted = 40;

// The lines of a text, each ended by LF or by CR LF; the last needs no end.
class Lines {
public:
    explicit Lines(std::string_view text) : rest_(text) {}
    bool next(std::string_view& line) {
        // Text that ends in LF yields no extra empty line after it, while an empty line in the
        // middle is still returned.
        if (rest_.empty()) return false;
        const std::size_t end = rest_.find('\n');
        line = rest_.substr(0, end);
        // Without the npos case, end + 1 would wrap to 0 and the last line would be returned for
        // ever.
        rest_ = end == std::string_view::npos ? std::string_view() : rest_.substr(end + 1);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        return true;
    }

private:
    std::string_view rest_;
};

[[noreturn]] void damaged(int lineNumber, const std::string& what) {
    throw ui::Error(std::string(HighScoreFileName) + ", line " + std::to_string(lineNumber) + ": " + what);
}

}  // namespace

DisplayLines readHighScores(std::string_view text, HighScoreTable& table) {
    Lines lines(text);
    std::string_view line;
    int lineNumber = 0;
    for (auto& place : table.places) {
        for (std::int32_t* field : {&place.Level, &place.Points}) {
            ++lineNumber;
            if (!lines.next(line)) damaged(lineNumber, "the file ends where a number should be");
            const auto value = parseDecimal(line);
            if (!value) {
                // The quote is cut before it is cleaned: a bad line of 50 characters shows at most
                // its first 40, then "...".
                std::string quoted = singleLine(line.substr(0, MaxQuoted));
                if (line.size() > MaxQuoted) quoted += "...";
                damaged(lineNumber, "'" + quoted + "' is not a valid number");
            }
            *field = *value;
        }
    }
    DisplayLines display;
    for (auto& d : display.lines) {
        // Running out of text here is no error, unlike in the numbers above; the remaining display
        // lines stay empty.
        if (!lines.next(line)) break;
        d = singleLine(line);
        // Measured after singleLine, so 256 bytes of which one is a tab fit and don't set cut.
        if (d.size() > MaxDisplayLine) {
            d.resize(MaxDisplayLine);
            display.cut = true;
        }
    }
    return display;
}

}  // namespace score
