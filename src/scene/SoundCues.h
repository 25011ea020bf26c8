// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#pragma once
// What the game asks of the audio component: a sound of the loaded library
// by its cue (Cues.h), played, replayed or stopped.

#include "scene/Cues.h"

namespace scene {

// How a playing sound meets the end of its samples.
enum class CueJoin {
    Ends,       // it stops; the next play starts it from its beginning
    Loops,      // its end leads straight back into its start
    CarriesOn,  // it ends; but a play during its last 500 ms starts it
                // afresh at once, the old end sounding out under the start
};

class SoundCues {
public:
    virtual ~SoundCues() = default;
    // Start the sound unless it is playing; a stopped sound resumes where it
    // stopped, one that played to its end starts from its beginning.
    virtual void play(Cue cue) = 0;
    // Restart the sound from its beginning.
    virtual void replay(Cue cue) = 0;
    // Stop the sound and keep its position.
    virtual void stop(Cue cue) = 0;
    // How long from now the sound goes on playing if nothing stops it, in
    // milliseconds, never more; 0 when it is not playing or there is no
    // telling. Never fails.
    virtual long long playingFor(Cue) { return 0; }
    // How the sound meets its end from now on, kept across libraries;
    // every sound Ends until told otherwise. Never fails.
    virtual void setJoin(Cue, CueJoin) {}
};

}  // namespace scene
