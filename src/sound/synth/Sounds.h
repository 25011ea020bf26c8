#pragma once
// Every sound the game's library holds, each made from scratch by the synth.
// Each serves the cue of the same name (scene/Cues.h).

#include "scene/Cues.h"
#include "sound/SoundEntry.h"

namespace sound::synth {

// Music (Music.cpp)
SoundEntry titleMusic();  // eerie organ, drone, bells and a music box
SoundEntry gameMusic();   // heartbeat, low ostinato and a music box

// Stings (Stings.cpp)
SoundEntry gameOverSting();   // falling organ cluster, boom, a last bell
SoundEntry highScoreSting();  // a dark brass fanfare that ends in major
SoundEntry startToll();       // a swell into a great bell and a boom
SoundEntry rowShriek();       // a falling, metallic shriek
SoundEntry rowFanfare();      // a brass stab with a tritone and bells

// Game effects (Effects.cpp)
SoundEntry shiftClick();   // a dry wooden click
SoundEntry turnRattle();   // a bony tick and swish
SoundEntry cloudWhoosh();  // a sweep of air from left to right
SoundEntry eatCrunch();    // bone crunching
SoundEntry lockThud();     // a heavy thud
SoundEntry thunder();      // a crack and a long rumble
SoundEntry distantBell();  // a far-away church bell

// Voices (Voices.cpp)
SoundEntry doorCreak();     // a slow creak
SoundEntry whisper();       // breathy whispering
SoundEntry ghostWail();     // a rising and falling "oooh"
SoundEntry moan();          // a low moan
SoundEntry shriekScream();  // a high scream
SoundEntry maleScream();    // a hoarse, lower scream, in stereo
SoundEntry cackle();        // a witch's cackle
SoundEntry shortScream();   // a short startled scream

// Ambience (Ambience.cpp)
SoundEntry windLoop();   // wind in stereo
SoundEntry droneLoop();  // a low, beating drone
SoundEntry howlLoop();   // a howling draught

// A silent placeholder for a cue the game never plays, named as the cue.
SoundEntry placeholder(scene::Cue cue);

}  // namespace sound::synth
