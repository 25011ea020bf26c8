// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#include "game/StatisticsLine.h"

namespace game {

namespace {

constexpr const char* Dot = " \xB7 ";

std::string counted(int n, const char* one, const char* many) {
    return std::to_string(n) + " " + (n == 1 ? one : many);
}

// m:ss, minutes running on past the hour.
std::string clockTime(long long ms) {
    const long long seconds = ms < 0 ? 0 : ms / 1000;
    const long long s = seconds % 60;
    return std::to_string(seconds / 60) + (s < 10 ? ":0" : ":") + std::to_string(s);
}

}  // namespace

std::string statisticsLine(const GameStats& stats) {
    return counted(stats.rowsCleared, "row", "rows") + Dot + counted(stats.pieces, "piece", "pieces") + Dot +
           std::to_string(stats.blocksEaten) + " eaten" + Dot + clockTime(stats.playedMs);
}

}  // namespace game
