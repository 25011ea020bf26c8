// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#pragma once
// Where the game finds its sound library and keeps its high scores.
//
// Started from a folder that holds dat/snd.sdl (the build folder, the
// tests), the game works there, as it always has. Started from anywhere
// else (an installed game, a double-click in a file manager), it reads the
// library from beside the executable or from the installed data folder,
// and works in the player's folder, $XDG_DATA_HOME/nightdropper/
// (~/.local/share/nightdropper/ when unset), where highscr.qwe lives.

#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

namespace app {

struct GameFolders {
    std::filesystem::path library;  // the sound library file to read
    std::filesystem::path work;     // the folder to work in; empty: stay where started
};

// The places looked at, in order; an empty one is skipped.
struct FolderSearch {
    std::filesystem::path current;  // the folder the game was started in
    std::filesystem::path program;  // the folder holding the executable
    std::filesystem::path data;     // the installed data folder
    std::filesystem::path player;   // the player's folder
};

// The library in the current folder: stay there. Else the first library
// found beside the program or in the data folder, and the player's folder
// to work in (staying when it is unknown). When none is found, the game
// stays and reads dat/snd.sdl, which then fails as it always has.
GameFolders findGameFolders(const FolderSearch& search);

// The installed data folder (share/nightdropper, share/games/nightdropper
// in the games layout) of an executable lying in `program`, from the install
// folders the build was configured with: the program's and the game's data
// folder. Folders relative to the prefix are found from the executable, so
// a moved installation still works; an absolute data folder is taken as it is.
std::filesystem::path installedDataFolder(const std::filesystem::path& program, std::string_view prefix,
                                          std::string_view bindir, std::string_view gamedatadir);

// A base folder of the player's, as the base-directory rules find it: the
// variable's folder when it names an absolute one (a relative one is
// ignored), else underHome inside $HOME; empty when neither is absolute.
std::filesystem::path xdgBaseFolder(const char* variable, const char* underHome);

// $XDG_DATA_HOME/nightdropper, else $HOME/.local/share/nightdropper; empty
// when neither names an absolute folder.
std::filesystem::path playerFolder();

// $XDG_CACHE_HOME/nightdropper, else $HOME/.cache/nightdropper, where the
// pictures painted at the screen's scale are kept (nothing there is needed:
// it may be deleted at any time); empty when neither names an absolute folder.
std::filesystem::path cacheFolder();

// The installed data folder this program looks in.
std::filesystem::path thisProgramsDataFolder();

// The places of this run: the current folder, the executable's folder and
// the data folder of this build's installation, and the player's folder.
FolderSearch thisProgramsSearch();

// Makes the folder and any missing parents, private to the player (0700, as
// the base-directory rules ask for); what failed, or no error when it is a
// folder afterwards.
std::error_code makePrivateFolders(const std::filesystem::path& folder);

// Settles where this run works: finds the library, moves into the player's
// folder (made when missing) when the library is not in the current folder,
// and returns the library file to read. When the player's folder cannot be
// made or entered, says so on standard error and stays.
std::string settleGameFolders();

}  // namespace app
