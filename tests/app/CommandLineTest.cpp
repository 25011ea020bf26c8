// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include <sstream>
#include <vector>

#include "app/CommandLine.h"

namespace {

struct Answer {
    std::optional<int> status;
    std::string out, err;
};

Answer answer(std::vector<const char*> arguments) {
    std::ostringstream out, err;
    const auto status = app::answerCommandLine(arguments, out, err);
    return {status, out.str(), err.str()};
}

TEST(CommandLine, NoArgumentsStartsTheGame) {
    const Answer a = answer({});
    EXPECT_FALSE(a.status);
    EXPECT_EQ(a.out, "");
    EXPECT_EQ(a.err, "");
}

TEST(CommandLine, VersionAndHelpPrintOnStandardOutputAndEndWell) {
    const Answer version = answer({"--version"});
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out, "Nightdropper 1.0.0\n");
    EXPECT_EQ(version.err, "");

    const Answer help = answer({"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_EQ(help.out, app::usageText());
    EXPECT_EQ(help.err, "");
}

TEST(CommandLine, TheUsageTellsTheKeysAndTheFiles) {
    const std::string usage = app::usageText();
    for (const char* word : {"Usage: nightdropper", "F1", "F2", "Esc", "Down", "P ", "highscr.qwe", "dat/snd.sdl",
                             "XDG_DATA_HOME", "--help", "--version"})
        EXPECT_NE(usage.find(word), std::string::npos) << word;
}

TEST(CommandLine, AnyOtherArgumentIsRefusedWithTheUsageAndStatusTwo) {
    const std::vector<std::vector<const char*>> refused = {
        {"-v"}, {"--Version"}, {"help"}, {""}, {"--help", "--version"}, {"--version", "x"}, {"--fullscreen"}, {"-"}};
    for (const auto& arguments : refused) {
        const Answer a = answer(arguments);
        EXPECT_EQ(a.status, 2) << arguments[0];
        EXPECT_EQ(a.out, "") << arguments[0];
        EXPECT_NE(a.err.find(app::usageText()), std::string::npos) << arguments[0];
    }
    EXPECT_EQ(answer({"--fullscreen"}).err.rfind("nightdropper: unknown argument \"--fullscreen\"\n", 0), 0u);
}

}  // namespace
