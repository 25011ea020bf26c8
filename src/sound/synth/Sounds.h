#pragma once
// Every sound the game's library holds, each made from scratch by the synth.
// The cue each one serves is noted beside it.

#include "sound/SoundEntry.h"

namespace sound::synth {

// Music (Music.cpp)
SoundEntry titleMusic();  // 11: eerie organ, drone, bells and a music box
SoundEntry gameMusic();   // 9: heartbeat, low ostinato and a music box

// Stings (Stings.cpp)
SoundEntry gameOverSting();   // 10: falling organ cluster, boom, a last bell
SoundEntry highScoreSting();  // 12: a dark brass fanfare that ends in major
SoundEntry startToll();       // 14: a swell into a great bell and a boom
SoundEntry rowShriek();       // 15: a falling, metallic shriek
SoundEntry rowFanfare();      // 18: a brass stab with a tritone and bells

// Game effects (Effects.cpp)
SoundEntry shiftClick();   // 7: a dry wooden click
SoundEntry turnRattle();   // 8: a bony tick and swish
SoundEntry cloudWhoosh();  // 30: a sweep of air from left to right
SoundEntry eatCrunch();    // 35: bone crunching
SoundEntry lockThud();     // 36: a heavy thud
SoundEntry thunder();      // 34: a crack and a long rumble
SoundEntry distantBell();  // 33: a far-away church bell

// Voices (Voices.cpp)
SoundEntry doorCreak();     // 21: a slow creak
SoundEntry whisper();       // 22: breathy whispering
SoundEntry ghostWail();     // 23: a rising and falling "oooh"
SoundEntry moan();          // 24: a low moan
SoundEntry shriekScream();  // 20: a high scream
SoundEntry maleScream();    // 25: a hoarse, lower scream, in stereo
SoundEntry cackle();        // 26: a witch's cackle
SoundEntry shortScream();   // 31: a short startled scream

// Ambience (Ambience.cpp)
SoundEntry windLoop();   // 27: wind in stereo
SoundEntry droneLoop();  // 28: a low, beating drone
SoundEntry howlLoop();   // 29: a howling draught

// A silent placeholder for the numbers the game never plays.
SoundEntry placeholder(int cue);

}  // namespace sound::synth
