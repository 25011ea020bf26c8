// The score pop-up, the ambience and the high-score panel.

#include "app/MainForm.h"
#include "ui/Colors.h"

namespace app {

void TMainForm::TimerScoreTimer() {}

void TMainForm::TimersndTimer() {}

void TMainForm::EndGame() { s_.HighPanel->show(); }

void TMainForm::HightextKeyDown(int&) {}

void TMainForm::ImageHighClick() {
    if (s_.HighPanel->visible()) {
        s_.HighPanel->hide();
        return;
    }
    s_.Hightext->setText("");
    s_.HighPanel->show();
    form_.setFocus(s_.Buttonok);
}

void TMainForm::ButtonokClick() {
    s_.HighPanel->hide();
    if (s_.PanelIntro->visible()) return;
    s_.TimerSpel->setInterval(1000);
    s_.TimerSpel->setEnabled(false);
    cues_.stop(10);
    cues_.stop(9);
    cues_.play(11);
    s_.TimerStartMusic->setEnabled(false);
    s_.PanelIntro->show();
}

void TMainForm::TimerHighTimer() {
    for (std::size_t i = 0; i < s_.ranks.size(); ++i) {
        if (s_.ranks[i]->font().color != ui::color::White) continue;
        s_.ranks[i]->setFontColor(ui::color::Grey);
        s_.ranks[(i + 1) % s_.ranks.size()]->setFontColor(ui::color::White);
        return;
    }
}

}  // namespace app
