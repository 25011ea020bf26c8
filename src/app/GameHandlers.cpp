// The game tick and the game keys.

#include "app/MainForm.h"

namespace app {

void TMainForm::TimerSpelTimer() {}

void TMainForm::gameKeys(int) {}

}  // namespace app
