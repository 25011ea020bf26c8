// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#include <algorithm>
#include <array>
#include <iterator>

#include "scene/Cues.h"
#include "sound/synth/Body.h"
#include "sound/synth/Finish.h"
#include "sound/synth/LevelTargets.h"
#include "sound/synth/Listening.h"
#include "sound/synth/Leveller.h"
#include "sound/synth/Libraries.h"
#include "sound/synth/Sounds.h"

namespace sound::synth {
namespace {

using scene::Cue;
using Maker = Draft (*)();

struct Made {
    Cue cue;
    Maker make;
};

// The sound made for each cue the game plays, grouped as in Sounds.h;
// every other cue gets a placeholder.
constexpr Made kMade[] = {
    // Music
    {Cue::TitleMusic, titleMusic}, {Cue::GameMusic, gameMusic},
    // Stings
    {Cue::GameOverSting, gameOverSting}, {Cue::HighScoreSting, highScoreSting}, {Cue::StartToll, startToll},
    {Cue::RowShriek, rowShriek}, {Cue::RowFanfare, rowFanfare},
    // Game effects
    {Cue::ShiftClick, shiftClick}, {Cue::TurnRattle, turnRattle}, {Cue::CloudWhoosh, cloudWhoosh},
    {Cue::EatCrunch, eatCrunch}, {Cue::LockThud, lockThud}, {Cue::Thunder, thunder}, {Cue::DistantBell, distantBell},
    // Voices
    {Cue::DoorCreak, doorCreak}, {Cue::Whisper, whisper}, {Cue::GhostWail, ghostWail}, {Cue::Moan, moan},
    {Cue::ShriekScream, shriekScream}, {Cue::MaleScream, maleScream}, {Cue::Cackle, cackle},
    {Cue::ShortScream, shortScream},
    // Ambience
    {Cue::WindLoop, windLoop}, {Cue::DroneLoop, droneLoop}, {Cue::HowlLoop, howlLoop},
};

// The low sounds that must still be heard on a laptop's speakers: their
// level targets, or nullptr for any other cue.
const LevelTarget* carriedOnSmallSpeakers(Cue cue) {
    constexpr Cue kLow[] = {Cue::GameOverSting, Cue::StartToll, Cue::LockThud, Cue::DroneLoop, Cue::Thunder};
    if (std::find(std::begin(kLow), std::end(kLow), cue) == std::end(kLow)) return nullptr;
    for (const LevelTarget& t : kLevelTargets) {
        if (t.cue == cue) return &t;
    }
    return nullptr;
}

// What they may lose there, with room under the limit for the levelling.
constexpr double kBodyLoss = kSmallSpeakerMaxLoss - 1.5;

}  // namespace

SoundTable makeGameLibrary() {
    Drafts drafts;
    for (const Made& m : kMade) {
        Draft d = m.make();
        // The title music is a loop whose end leads back into its start;
        // every other sound ends once it has died away.
        const bool loops = m.cue == Cue::TitleMusic;
        removeSubsonic(d, loops);
        if (const LevelTarget* t = carriedOnSmallSpeakers(m.cue)) addUpperHarmonics(d, t->measure, kBodyLoss);
        if (loops) {
            overlapLoopJoin(d);
        } else {
            fadeInStart(d);
            trimDecayedTail(d);
        }
        drafts[static_cast<std::size_t>(scene::cueNumber(m.cue))] = std::move(d);
    }
    levelToTargets(drafts);
    SoundTable table;
    for (int n = 0; n < scene::CueCount; ++n) {
        const auto& d = drafts[static_cast<std::size_t>(n)];
        table.Add(d ? encode(*d) : placeholder(scene::cueAt(n)));
    }
    return table;
}

}  // namespace sound::synth
