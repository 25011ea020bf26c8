// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#include <exception>

#include "files/RegularFile.h"
#include "score/HighScoreFile.h"

namespace score {

namespace {
// A proper file is a few hundred bytes; this keeps a stray huge file from
// filling the memory.
constexpr std::size_t MaxFileBytes = 1 << 20;
}  // namespace

void loadHighScores(HighScoreTable& table, scene::Scene& s) {
    // Until the file has loaded whole, it is kept aside before a save.
    table.KeepFileBeforeSave = true;
    // One byte more than a file may hold tells a file that is too long.
    const auto text = files::readFile(HighScoreFileName, MaxFileBytes + 1);
    if (!text) {
        table.KeepFileBeforeSave = false;
        for (auto& p : table.places) p = {1, 0};
        return;
    }
    const auto display = readHighScores(std::string_view(*text).substr(0, MaxFileBytes), table);
    s.HighList->setItems({display.lines.begin(), display.lines.end()});
    table.KeepFileBeforeSave = display.cut || text->size() > MaxFileBytes;
}

TableOnDisk readTableOnDisk(const std::string& path) {
    TableOnDisk disk;
    try {
        const auto text = files::readFile(path, MaxFileBytes + 1);
        if (!text) return disk;
        const auto display = readHighScores(*text, disk.table);
        if (display.cut || text->size() > MaxFileBytes) return disk.state = TableOnDisk::Damaged, disk;
        disk.lines.assign(display.lines.begin(), display.lines.end());
        disk.state = TableOnDisk::Whole;
    } catch (const std::exception&) {
        disk.state = TableOnDisk::Damaged;
    }
    return disk;
}

}  // namespace score
