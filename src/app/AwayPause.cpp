#include "app/AwayPause.h"

#include "game/Controls.h"

namespace app {

bool pauseWhileAway(game::GameContext& c) {
    const scene::Scene& s = c.s;
    const bool running = s.TimerSpel->enabled() && s.TimerSpel->interval() != game::IdleInterval;
    if (!running || s.Labelpause->visible() || s.PanelIntro->visible() || s.HighPanel->visible()) return false;
    // The same step as P: the timer stops and the notice shows; the interval
    // stays, so a fast drop goes on after the player resumes.
    game::pauseOrResume(c);
    return true;
}

}  // namespace app
