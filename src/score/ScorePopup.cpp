// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#include "score/ScorePopup.h"

#include "score/ScareEffects.h"

namespace score {

namespace {

// Sinks and shrinks; the picture is cut at the right and bottom, and a size
// of 0 or less shows nothing.
void sinkSplat(scene::Scene& s) {
    ui::Image& splat = *s.Imagesplat;
    splat.show();
    splat.setBounds(s.VisaPoint->left() - 20, splat.top() + SplatSink, splat.width() - SplatShrink,
                    splat.height() - SplatShrink);
}

void endPopup(scene::Scene& s, std::int32_t& scareEffect) {
    hideScares(s);
    s.TimerScore->setEnabled(false);
    s.Imagesplat->hide();
    s.Imagesplat->setBounds(s.Imagesplat->left(), s.Imagesplat->top(), SplatSize, SplatSize);
    scareEffect = 0;
}

}  // namespace

void tickScorePopup(scene::Scene& s, std::int32_t& scareEffect, scene::Random& random, scene::SoundCues& cues,
                    Scares scares) {
    if (scareEffect == 0) scareEffect = chooseScare(s, random);
    runScare(scareEffect, s, random, cues, scares);
    sinkSplat(s);

    ui::Label& number = *s.VisaPoint;
    if (number.top() <= PopupGone) {
        endPopup(s, scareEffect);
        return;
    }
    number.setTop(number.top() - PopupRise);
    if (number.font().size() > PopupSmallestFont) number.setFontSize(number.font().size() - PopupFontStep);
}

}  // namespace score
