#pragma once
// What the game asks of the audio component: a sound by its number in the
// loaded library, played, replayed or stopped.

namespace scene {

class SoundCues {
public:
    virtual ~SoundCues() = default;
    // Start the sound unless it is playing; a stopped sound resumes where it
    // stopped, one that played to its end starts from its beginning.
    virtual void play(int cue) = 0;
    // Restart the sound from its beginning.
    virtual void replay(int cue) = 0;
    // Stop the sound and keep its position.
    virtual void stop(int cue) = 0;
};

}  // namespace scene
