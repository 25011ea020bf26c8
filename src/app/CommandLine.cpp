// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#include "app/CommandLine.h"

#include <string_view>

// The project's version, given by the build.
#ifndef ND_VERSION
#define ND_VERSION "0.0.0"
#endif

namespace app {

std::string versionText() { return "Nightdropper " ND_VERSION; }

std::string usageText() {
    return "Usage: nightdropper [--help | --version]\n"
           "\n"
           "Nightdropper is a falling-block puzzle game with a horror theme. Steer\n"
           "pieces of one to five blocks down the well, fill rows to clear them and\n"
           "climb levels while the fall speed rises. Without arguments it starts the\n"
           "game, fullscreen.\n"
           "\n"
           "Keys:\n"
           "  F1              start a game (title menu)\n"
           "  F2              show the high-score table (title menu)\n"
           "  Left, Right     shift the piece one column\n"
           "  Up              turn the piece a quarter; during a fast drop, cancel it\n"
           "  Down            fast drop, until the piece locks\n"
           "  P               pause and resume\n"
           "  Esc             back to the title menu; on the title menu, quit\n"
           "  F11, Alt+Enter  fullscreen or a window\n"
           "  M               all sound off and on (not while typing a name)\n"
           "  -, +            master volume down and up by 3 dB (not while typing a name)\n"
           "\n"
           "A gamepad plays too: d-pad or left stick, A turns, B drops, Start starts\n"
           "and pauses, Back goes back, Y shows the high scores.\n"
           "\n"
           "Files:\n"
           "  dat/snd.sdl     the sound library, read from the current folder when it\n"
           "                  is there; else from beside the program or from the\n"
           "                  installed share/nightdropper/dat/snd.sdl\n"
           "  highscr.qwe     the high-score table, in the current folder when that\n"
           "                  holds dat/snd.sdl; else in $XDG_DATA_HOME/nightdropper/\n"
           "                  (~/.local/share/nightdropper/)\n"
           "  settings.ini    the player's settings, in $XDG_CONFIG_HOME/nightdropper/\n"
           "                  (~/.config/nightdropper/)\n"
           "\n"
           "Options:\n"
           "  --help          show this help and exit\n"
           "  --version       show the version and exit\n";
}

std::optional<int> answerCommandLine(std::span<const char* const> arguments, std::ostream& out, std::ostream& err) {
    if (arguments.empty()) return std::nullopt;
    if (arguments.size() == 1) {
        const std::string_view argument = arguments[0];
        if (argument == "--version") {
            out << versionText() << '\n';
            return 0;
        }
        if (argument == "--help") {
            out << usageText();
            return 0;
        }
        err << "nightdropper: unknown argument \"" << argument << "\"\n";
    } else {
        err << "nightdropper: too many arguments\n";
    }
    err << usageText();
    return 2;
}

}  // namespace app
