// The game tick and the game keys.

#include "app/MainForm.h"
#include "game/Controls.h"
#include "game/Tick.h"

namespace app {

void TMainForm::TimerSpelTimer() {
    game::GameContext play{g_, s_, cues_, random_, [this] { EndGame(); }};
    game::tick(play);
}

void TMainForm::gameKeys(int key) {
    game::GameContext play{g_, s_, cues_, random_, [this] { EndGame(); }};
    game::gameKey(play, key);
}

}  // namespace app
