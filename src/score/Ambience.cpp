// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#include "score/Ambience.h"

#include <array>

#include "scene/ScreenStates.h"
#include "ui/Colors.h"

namespace score {

namespace {
using scene::Cue;
// One of these restarts every tick if it has ended.
constexpr std::array<Cue, 3> Backgrounds{Cue::WindLoop, Cue::DroneLoop, Cue::HowlLoop};
// Now and then one of these, and more rarely the bell.
constexpr std::array<Cue, 4> Occasional{Cue::DoorCreak, Cue::Whisper, Cue::GhostWail, Cue::Moan};

Cue drawn(const auto& among, scene::Random& random) {
    return among[static_cast<std::size_t>(random(static_cast<int>(among.size())))];
}
}  // namespace

void joinBed(scene::SoundCues& cues) {
    for (Cue c : Backgrounds) cues.setJoin(c, scene::CueJoin::CarriesOn);
}

void tickAmbience(scene::Scene& s, scene::Random& random, scene::SoundCues& cues, Lightning lightning) {
    cues.play(drawn(Backgrounds, random));
    if (random(15) == 1) cues.play(drawn(Occasional, random));
    if (random(80) == 1) cues.play(Cue::DistantBell);

    // The lightning draw is made in every tick, menu or not.
    const bool strike = random(30) == 1;
    if (strike && !scene::onTitleMenu(s)) {
        const bool white = random(30) < 15;
        if (lightning == Lightning::Off) {
            // The thunder alone.
        } else if (!white) {
            s.imggameback->hide();  // the face beneath shows through
        } else if (lightning == Lightning::Dim) {
            s.MainForm.setColor(DimGlow);
        } else {
            s.MainForm.setColor(ui::color::White);
        }
        cues.replay(Cue::Thunder);
    } else {
        s.MainForm.setColor(ui::color::Black);
        s.imggameback->show();
        // The face is seen only in a flash: its pixels unpack again for the next.
        s.Imageback2->dropPixels();
    }
}

}  // namespace score
