// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#include "app/CommandLine.h"

#include <cstdio>
#include <string_view>

// The project's version, given by the build.
#ifndef ND_VERSION
#define ND_VERSION "0.0.0"
#endif

namespace app {

namespace {

// The argument as it can be shown on one line: control characters (a
// newline, an escape sequence) as \xNN.
std::string printable(std::string_view argument) {
    // Works byte by byte and needs no knowledge of the encoding: the bytes of a UTF-8 letter are
    // all 0x80 or above, so they match neither test and are copied unchanged.
    std::string shown;
    for (const char c : argument) {
        // Where char is signed, a byte such as 0xc3 would be -61 and pass for a control character
        // below 0x20; as unsigned it is 195 and is kept.
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7f) {
            // Room for the backslash, the x, two digits and the closing null. Two digits are
            // enough, since the bytes that come here are at most 0x7f; a newline (10) gives \x0a.
            char code[5];
            std::snprintf(code, sizeof code, "\\x%02x", byte);
            shown += code;
        } else {
            shown += c;
        }
    }
    return shown;
}

}  // namespace

// The two literals are joined by the compiler, so ND_VERSION must be defined as a quoted string,
// not as a bare number.
std::string versionText() { return "Nightdropper " ND_VERSION; }
// gameScaledSetOptions passes this on as the version of the painted picture set, so it must stay
// free of the program's name.
std::string versionNumber() { return ND_VERSION; }

// Apart from the installed library's path the text is fixed. The keys, setting names and ranges
// are typed out by hand and must be changed along with the code that defines them.
std::string usageText(const std::filesystem::path& installedData) {
    // The adjacent literals become one before any + is applied. The path's string() in the middle
    // is what makes the + signs legal, as two bare literals cannot be added.
    return "Usage: nightdropper [-h | --help | -V | --version]\n"
           "\n"
           "Nightdropper is a falling-block puzzle game with a horror theme. Steer\n"
           "pieces of one to five blocks down the well, fill rows to clear them and\n"
           "climb levels while the fall speed rises.\n"
           "\n"
           "Without arguments it starts the game: fullscreen the first time, then\n"
           "in the mode it was last left in. F11 or Alt+Enter switches between\n"
           "fullscreen and a window, and the choice is kept in settings.ini as\n"
           "window=fullscreen or window=windowed.\n"
           "\n"
           "Keys (the game's keys and pad buttons can be changed in the options):\n"
           "  F1              start a game (title menu)\n"
           "  F2              show the high-score table (title menu)\n"
           "  F3              the options (title menu, or a paused game)\n"
           "  H               the help page (title menu)\n"
           "  Up, Down, Enter choose and press an entry of the title menu\n"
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
           "and pauses, Back goes back, Y shows the high scores, X the options.\n"
           "\n"
           "The options (F3) keep every setting in settings.ini: sound, volume_db,\n"
           "music_db, game_db, scares_db, ambience_db (0 to -30 dB or off), window,\n"
           "picture, lightning=full|dim|off, scares=all|edges|sounds, key_left ...\n"
           "key_back (SDL key names), pad_left ... pad_back (pad button names), and\n"
           "the play aids preview=off|on, ghost=off|on, start_level=1..20,\n"
           "game_over_beat=on|off.\n"
           "\n"
           "Files:\n"
           "  dat/snd.sdl     the sound library, read from the current folder when it\n"
           "                  is there; else from beside the program or from the\n"
           "                  installed library,\n"
           "                  " +
           (installedData / "dat" / "snd.sdl").string() +
           "\n"
           "  highscr.qwe     the high-score table, in the current folder when that\n"
           "                  holds dat/snd.sdl; else in $XDG_DATA_HOME/nightdropper/\n"
           "                  (~/.local/share/nightdropper/)\n"
           "  settings.ini    the player's settings, in $XDG_CONFIG_HOME/nightdropper/\n"
           "                  (~/.config/nightdropper/)\n"
           "  pictures-*.cache  the pictures painted at the screen's scale, in\n"
           "                  $XDG_CACHE_HOME/nightdropper/ (~/.cache/nightdropper/);\n"
           "                  painted again when missing, so they may be deleted\n"
           "\n"
           "Options:\n"
           "  -h, --help      show this help and exit\n"
           "  -V, --version   show the version and exit\n";
}

// Writes to the two given streams and never exits itself; the caller has to act on the returned
// status. The first argument is judged before the count, so "--foo --help" is reported as unknown
// and "--help --foo" as too many.
std::optional<int> answerCommandLine(std::span<const char* const> arguments,
                                     const std::filesystem::path& installedData, std::ostream& out,
                                     std::ostream& err) {
    // This must come before arguments[0] is read, which needs at least one element.
    if (arguments.empty()) return std::nullopt;
    // A string_view makes the comparisons below compare the text; with bare const char pointers,
    // == would compare addresses.
    const std::string_view first = arguments[0];
    const bool version = first == "--version" || first == "-V";
    const bool help = first == "--help" || first == "-h";
    if (!version && !help) {
        // The argument goes through printable so that the message stays on one line and an escape
        // sequence in it does not act on the terminal.
        err << "nightdropper: unknown argument \"" << printable(first) << "\"; try --help\n";
        return 2;
    }
    // Reached only when the first argument is a known one. Even "--help --version" is refused,
    // rather than one of the two being answered.
    if (arguments.size() > 1) {
        err << "nightdropper: too many arguments; try --help\n";
        return 2;
    }
    // One of the two flags is set by now, and they cannot both be, so the else branch is the help.
    if (version)
        out << versionText() << '\n';
    else
        out << usageText(installedData);
    // Zero still means that the program ends. The caller must test whether there is a value, not
    // whether it is zero, or the game would start after the help text.
    return 0;
}

}  // namespace app
