// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#pragma once
// Every sound of the game's library by name: a cue's value is its position
// in the loaded library (dat/snd.sdl). This is the one table of cue numbers;
// everything else asks for a sound by its name here.
//
// The Unused cues are never played but must exist, so a game library holds
// at least CueCount sounds; the library's own placeholders carry the same
// names.

#include <array>
#include <string_view>

namespace scene {

enum class Cue : int {
    Unused0,
    Unused1,
    Unused2,
    Unused3,
    Unused4,
    Unused5,
    Unused6,
    ShiftClick,      // 7, replay: a shift, the start of a fast drop
    TurnRattle,      // 8, replay: a turn, a cancelled fast drop, a game over without a place
    GameMusic,       // 9, stopped when a game is left; never started
    GameOverSting,   // 10, replay: game over
    TitleMusic,      // 11, play: kept repeating on the title menu
    HighScoreSting,  // 12, replay: game over with a place in the table
    Unused13,
    StartToll,       // 14, play: a game starts
    RowShriek,       // 15, replay: each full row
    Unused16,
    Unused17,
    RowFanfare,      // 18, play: each full row, after the level rose
    Unused19,
    ShriekScream,    // 20, play: scare effect 2
    DoorCreak,       // 21, play: occasional ambience
    Whisper,         // 22, play: occasional ambience, scare effect 1
    GhostWail,       // 23, play: occasional ambience, scare effect 6
    Moan,            // 24, play: occasional ambience, scare effect 6
    MaleScream,      // 25, play: scare effects 4 and 6
    Cackle,          // 26, play: scare effects 5 and 6
    WindLoop,        // 27, play: background, one of three every ambience tick
    DroneLoop,       // 28, play: background
    HowlLoop,        // 29, play: background
    CloudWhoosh,     // 30, replay: a cloud-bonus piece appears
    ShortScream,     // 31, play: scare effect 3
    Unused32,
    DistantBell,     // 33, play: rare ambience
    Thunder,         // 34, replay: a lightning flash
    EatCrunch,       // 35, replay: a block eaten by the cloud bonus
    LockThud,        // 36, replay: a piece locks, each full row
};

inline constexpr int CueCount = 37;

// The cue's position in the library, and the cue at a position: libraries
// other than the game's (the scene's, a test's) hold sounds at positions too.
constexpr int cueNumber(Cue cue) { return static_cast<int>(cue); }
constexpr Cue cueAt(int number) { return static_cast<Cue>(number); }

// The cue's name as written above, for logs and messages.
constexpr std::string_view cueName(Cue cue) {
    constexpr std::array<std::string_view, CueCount> names{
        "Unused0",     "Unused1",     "Unused2",       "Unused3",    "Unused4",        "Unused5",
        "Unused6",     "ShiftClick",  "TurnRattle",    "GameMusic",  "GameOverSting",  "TitleMusic",
        "HighScoreSting", "Unused13", "StartToll",     "RowShriek",  "Unused16",       "Unused17",
        "RowFanfare",  "Unused19",    "ShriekScream",  "DoorCreak",  "Whisper",        "GhostWail",
        "Moan",        "MaleScream",  "Cackle",        "WindLoop",   "DroneLoop",      "HowlLoop",
        "CloudWhoosh", "ShortScream", "Unused32",      "DistantBell", "Thunder",       "EatCrunch",
        "LockThud",
    };
    const int n = cueNumber(cue);
    return n >= 0 && n < CueCount ? names[static_cast<std::size_t>(n)] : std::string_view{};
}

static_assert(cueNumber(Cue::LockThud) + 1 == CueCount, "every cue of the library has a name");
static_assert(cueName(Cue::ShiftClick) == "ShiftClick" && cueName(Cue::TitleMusic) == "TitleMusic" &&
                  cueName(Cue::Unused32) == "Unused32" && cueName(Cue::LockThud) == "LockThud",
              "the names follow the cues");

}  // namespace scene
