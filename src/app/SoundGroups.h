// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#pragma once
// The four sound groups the player can set apart: music, the game's own
// sounds, the scares and the ambience. Each is 0 … -30 dB in 3 dB steps,
// or off, kept in the settings as music_db, game_db, scares_db and
// ambience_db ("off" or a number of decibels; a value between two steps
// goes to the quieter one). A group's gain multiplies the master's in the
// mixer, cue by cue; it never changes what plays or when.

#include <array>
#include <optional>
#include <span>
#include <string>

#include "app/Settings.h"
#include "scene/Cues.h"

namespace app {

struct SoundGroup {
    const char* key;    // the settings key
    const char* label;  // its words on the options screen
    std::span<const scene::Cue> cues;
};

namespace groupcues {
using scene::Cue;
inline constexpr std::array Music{Cue::GameMusic, Cue::TitleMusic};
inline constexpr std::array Game{Cue::ShiftClick,  Cue::TurnRattle,  Cue::GameOverSting, Cue::HighScoreSting,
                                 Cue::StartToll,   Cue::RowShriek,   Cue::RowFanfare,    Cue::CloudWhoosh,
                                 Cue::EatCrunch,   Cue::LockThud};
inline constexpr std::array Scares{Cue::ShriekScream, Cue::Whisper, Cue::GhostWail, Cue::Moan,
                                   Cue::MaleScream,   Cue::Cackle,  Cue::ShortScream};
inline constexpr std::array Ambience{Cue::DoorCreak, Cue::WindLoop,    Cue::DroneLoop,
                                     Cue::HowlLoop,  Cue::DistantBell, Cue::Thunder};
}  // namespace groupcues

inline const std::array<SoundGroup, 4> SoundGroups{{
    {"music_db", "Music", groupcues::Music},
    {"game_db", "Game sounds", groupcues::Game},
    {"scares_db", "Scares", groupcues::Scares},
    {"ambience_db", "Ambience", groupcues::Ambience},
}};

inline constexpr int GroupStepDb = 3;
inline constexpr int GroupLowestDb = -30;

// The group's level from the settings: its decibels, or nothing when off.
std::optional<int> groupLevel(const Settings& settings, const SoundGroup& group);
// The gain the level gives: 1 at 0 dB, 0 when off.
float groupGain(std::optional<int> db);

}  // namespace app
