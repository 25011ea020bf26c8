// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#include "score/NameEntry.h"

namespace score {

// Switches the high-score panel into name typing and back: beginNameEntry moves the focus to
// Hightext and blocks the other controls, and leaveNameEntry undoes this, empties the field and
// passes the focus to Buttonok.
void beginNameEntry(scene::Scene& s) {
    s.PanelOK->hide();
    s.Hightext->setEnabled(true);
    s.Hightext->setMaxLength(MaxNameLength);
    s.Hightext->setText(OfferedName);
    s.MainForm.setFocus(s.Hightext);
    s.ImageHigh->setEnabled(false);
    s.ImageQuit->setEnabled(false);
}

void leaveNameEntry(scene::Scene& s) {
    s.ImageStart->setEnabled(true);
    s.ImageHigh->setEnabled(true);
    s.ImageQuit->setEnabled(true);
    s.Hightext->setText("");
    s.Hightext->setEnabled(false);
    s.PanelOK->show();
    s.Buttonok->setEnabled(true);
    s.MainForm.setFocus(s.Buttonok);
}

}  // namespace score
