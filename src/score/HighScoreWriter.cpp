// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#include <cstdio>
#include <filesystem>
#include <string>

#include "files/DurableReplace.h"
#include "files/KeepAside.h"
#include "files/Links.h"
#include "files/Lock.h"
#include "files/ShownPath.h"
#include "score/HighScoreFile.h"
#include "score/TableMerge.h"
#include "ui/Error.h"

namespace score {

std::optional<std::string> saveHighScores(HighScoreTable& table, std::vector<std::string>& lines) {
    // The lock, the reading again and the kept copy all go with the file a
    // link names, which is the file that is replaced.
    const std::string target = files::fileToReplace(HighScoreFileName);
    const files::ExclusiveLock lock(target + HighScoreLockSuffix, HighScoreLockWait);
    bool keep = table.KeepFileBeforeSave;
    if (lock.held()) {
        TableOnDisk disk = readTableOnDisk(target);
        keep = disk.state == TableOnDisk::Damaged;
        if (disk.state == TableOnDisk::Whole) {
            mergeResults(disk.table, disk.lines, table, lines);
            table.places = disk.table.places;
            lines = std::move(disk.lines);
        }
    } else {
        std::fprintf(stderr, "Nightdropper: %s; the high scores are saved without it\n", lock.why().c_str());
    }
    std::optional<std::string> kept;
    if (keep) {
        // A failure here throws before anything is written: the old file stays.
        kept = files::keepAside(target, KeptFileMarker);
        if (kept) kept = std::filesystem::absolute(*kept).lexically_normal().string();
    }
    table.KeepFileBeforeSave = false;
    try {
        files::replaceFileAtomically(HighScoreFileName, formatHighScores(table, lines), HighScoreTempName);
    } catch (const ui::Error& e) {
        if (!kept) throw;
        throw ui::Error(std::string(e.what()) + ". " + keptFileNotice(*kept));
    }
    return kept;
}

std::string keptFileNotice(const std::string& keptPath) {
    return std::string("The old ") + HighScoreFileName + ", which could not be read whole, is kept as " +
           files::shownPath(keptPath) + ".";
}

}  // namespace score
