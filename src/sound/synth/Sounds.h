// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#pragma once
// Every sound the game's library holds, each made from scratch by the synth.
// Each serves the cue of the same name (scene/Cues.h).

#include "scene/Cues.h"
#include "sound/SoundEntry.h"

namespace sound::synth {

// Music (Music.cpp)
Draft titleMusic();  // eerie organ, drone, bells and a music box
Draft gameMusic();   // heartbeat, low ostinato and a music box

// Stings (Stings.cpp)
Draft gameOverSting();   // falling organ cluster, boom, a last bell
Draft highScoreSting();  // a dark brass fanfare that ends in major
Draft startToll();       // a swell into a great bell and a boom
Draft rowShriek();       // a falling, metallic shriek
Draft rowFanfare();      // a brass stab with a tritone and bells

// Game effects (Effects.cpp)
Draft shiftClick();   // a dry wooden click
Draft turnRattle();   // a bony tick and swish
Draft cloudWhoosh();  // a sweep of air from left to right
Draft eatCrunch();    // bone crunching
Draft lockThud();     // a heavy thud
Draft thunder();      // a crack and a long rumble
Draft distantBell();  // a far-away church bell

// Voices (Voices.cpp)
Draft doorCreak();     // a slow creak
Draft whisper();       // breathy whispering
Draft ghostWail();     // a rising and falling "oooh"
Draft moan();          // a low moan
Draft shriekScream();  // a high scream
Draft maleScream();    // a hoarse, lower scream, in stereo
Draft cackle();        // a witch's cackle
Draft shortScream();   // a short startled scream

// Ambience (Ambience.cpp)
Draft windLoop();   // wind in stereo
Draft droneLoop();  // a low, beating drone
Draft howlLoop();   // a howling draught

// A silent placeholder for a cue the game never plays, named as the cue.
SoundEntry placeholder(scene::Cue cue);

}  // namespace sound::synth
