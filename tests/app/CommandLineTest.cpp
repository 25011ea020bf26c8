// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include <sstream>
#include <vector>

#include "app/CommandLine.h"

namespace {

// Runs app::answerCommandLine on argument lists, with string streams in place of standard output
// and error, and compares the status and both texts. No status means that the game goes on to
// start, 0 that the question was answered, and 2 that the arguments were refused. The lists hold
// no program name, only what follows it.
struct Answer {
    std::optional<int> status;
    std::string out, err;
};

const std::filesystem::path kData = "/opt/nd/share/games/nightdropper";

Answer answer(std::vector<const char*> arguments) {
    std::ostringstream out, err;
    const auto status = app::answerCommandLine(arguments, kData, out, err);
    return {status, out.str(), err.str()};
}

TEST(CommandLine, NoArgumentsStartsTheGame) {
    // This tests that the optional is empty; a status of 0 would fail here, as it means ending
    // well.
    const Answer a = answer({});
    EXPECT_FALSE(a.status);
    EXPECT_EQ(a.out, "");
    EXPECT_EQ(a.err, "");
}

TEST(CommandLine, VersionAndHelpAndTheirShortFormsPrintOnStandardOutputAndEndWell) {
    for (const char* option : {"--version", "-V"}) {
        const Answer version = answer({option});
        // An empty optional is not equal to 0, so this also proves that a status was given.
        EXPECT_EQ(version.status, 0) << option;
        EXPECT_EQ(version.out, "Nightdropper 1.0.0\n") << option;
        EXPECT_EQ(version.err, "") << option;
    }
    for (const char* option : {"--help", "-h"}) {
        const Answer help = answer({option});
        EXPECT_EQ(help.status, 0) << option;
        EXPECT_EQ(help.out, app::usageText(kData)) << option;
        EXPECT_EQ(help.err, "") << option;
    }
}

TEST(CommandLine, TheUsageTellsTheKeysTheWindowModeAndTheFiles) {
    const std::string usage = app::usageText(kData);
    // The space in "P " keeps a P inside a longer word from passing for the key, and the newline
    // after the full path checks that its line ends there.
    for (const char* word : {"Usage: nightdropper", "F1", "F2", "Esc", "Down", "P ", "highscr.qwe", "dat/snd.sdl",
                             "XDG_DATA_HOME", "-h, --help", "-V, --version", "F11", "settings.ini",
                             "window=fullscreen", "window=windowed", "/opt/nd/share/games/nightdropper/dat/snd.sdl\n", "F3",
                             "can be changed", "lightning=full|dim|off", "key_left"})
        EXPECT_NE(usage.find(word), std::string::npos) << word;
    for (std::size_t at = 0, next; at < usage.size(); at = next + 1) {
        next = usage.find('\n', at);
        // The text has to end in a newline. Stopping here also matters to the loop: npos + 1 is 0,
        // which would start it over.
        ASSERT_NE(next, std::string::npos);
        // The newline is not counted, so a line may have 80 characters.
        EXPECT_LE(next - at, 80u) << usage.substr(at, next - at);
    }
}

// Options match exactly, case included. The first argument is judged before the number of them:
// "-x" with "--help" is reported as unknown, while "--help" with "--version" is too many. A
// control character is written as a backslash, x and two hex digits, so the newline between a and
// b comes out as \x0a.
TEST(CommandLine, AnyOtherArgumentIsRefusedWithOneLineAndStatusTwo) {
    const struct {
        std::vector<const char*> arguments;
        const char* line;
    } refused[] = {
        {{"-x"}, "nightdropper: unknown argument \"-x\"; try --help\n"},
        {{"-v"}, "nightdropper: unknown argument \"-v\"; try --help\n"},
        {{"-H"}, "nightdropper: unknown argument \"-H\"; try --help\n"},
        {{"--Version"}, "nightdropper: unknown argument \"--Version\"; try --help\n"},
        {{"help"}, "nightdropper: unknown argument \"help\"; try --help\n"},
        {{"--fullscreen"}, "nightdropper: unknown argument \"--fullscreen\"; try --help\n"},
        {{"-"}, "nightdropper: unknown argument \"-\"; try --help\n"},
        {{""}, "nightdropper: unknown argument \"\"; try --help\n"},
        {{"-x", "--help"}, "nightdropper: unknown argument \"-x\"; try --help\n"},
        // Control characters cannot break the line or reach the terminal.
        {{"a\nb\x1b[2J"}, "nightdropper: unknown argument \"a\\x0ab\\x1b[2J\"; try --help\n"},
        {{"--help", "--version"}, "nightdropper: too many arguments; try --help\n"},
        {{"-V", "x"}, "nightdropper: too many arguments; try --help\n"},
    };
    for (const auto& c : refused) {
        const Answer a = answer(c.arguments);
        EXPECT_EQ(a.status, 2) << c.line;
        // Refusals go to standard error only, so output piped elsewhere stays empty.
        EXPECT_EQ(a.out, "") << c.line;
        EXPECT_EQ(a.err, c.line);
    }
}

}  // namespace
