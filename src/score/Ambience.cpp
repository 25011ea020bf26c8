#include "score/Ambience.h"

#include "ui/Colors.h"

namespace score {

namespace {
constexpr int FirstBackground = 27;  // 27, 28, 29: one restarts every tick if it has ended
constexpr int FirstMoan = 21;        // 21 .. 24
constexpr int Howl = 33;
constexpr int Thunder = 34;
}  // namespace

void tickAmbience(scene::Scene& s, scene::Random& random, scene::SoundCues& cues) {
    cues.play(FirstBackground + random(3));
    if (random(15) == 1) cues.play(FirstMoan + random(4));
    if (random(80) == 1) cues.play(Howl);

    // The lightning draw is made in every tick, menu or not.
    const bool strike = random(30) == 1;
    if (strike && !s.PanelIntro->visible()) {
        if (random(30) < 15)
            s.MainForm.setColor(ui::color::White);
        else
            s.imggameback->hide();  // the face beneath shows through
        cues.replay(Thunder);
    } else {
        s.MainForm.setColor(ui::color::Black);
        s.imggameback->show();
    }
}

}  // namespace score
