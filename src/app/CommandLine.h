// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#pragma once
// The command line. Without arguments the game starts. "--version" (-V)
// and "--help" (-h) print their text and end the program before any window
// opens; any other argument is refused with one line on standard error
// that names it and points to --help, status 2.

#include <filesystem>
#include <optional>
#include <ostream>
#include <span>
#include <string>

namespace app {

// "Nightdropper 1.0.0": the program's name and the project's version.
std::string versionText();
// "1.0.0": the project's version alone.
std::string versionNumber();

// What the game is, how it chooses fullscreen or a window, its keys, and
// the files it reads and writes; `installedData` is the installed data
// folder this program looks in.
std::string usageText(const std::filesystem::path& installedData);

// Answers the arguments (argv without the program's name): the exit status
// when the program ends here, nothing when the game is to start.
std::optional<int> answerCommandLine(std::span<const char* const> arguments,
                                     const std::filesystem::path& installedData, std::ostream& out,
                                     std::ostream& err);

}  // namespace app
