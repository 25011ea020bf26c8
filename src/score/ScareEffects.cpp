// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#include "score/ScareEffects.h"

#include <array>

#include "scene/CoveredPictures.h"

namespace score {

namespace {

using scene::Cue;

struct EdgeGhost {
    ui::Image* scene::Scene::*picture;
    Cue cue;
};

// Effects 1 .. 3 move along the left and right edges, 4 and 5 along the top
// and bottom.
constexpr std::array<EdgeGhost, 3> SideGhosts{{
    {&scene::Scene::imghorror1, Cue::Whisper},
    {&scene::Scene::Imghorror2, Cue::ShriekScream},
    {&scene::Scene::imghorror3, Cue::ShortScream},
}};
constexpr std::array<EdgeGhost, 2> TopGhosts{{
    {&scene::Scene::imghorror4, Cue::MaleScream},
    {&scene::Scene::imghorror5, Cue::Cackle},
}};
constexpr std::array<Cue, 4> ScreamCues{Cue::GhostWail, Cue::Moan, Cue::MaleScream, Cue::Cackle};

// One pixel off the centre: towards the start with a chance of 1 in 5.
int trembling(int windowSize, int panelSize, scene::Random& random) {
    const int centre = windowSize / 2 - panelSize / 2;
    return random(5) == 1 ? centre - 1 : centre + 1;
}

}  // namespace

std::int32_t chooseScare(scene::Scene& s, scene::Random& random) {
    const std::int32_t effect = random(6) + 1;
    const int w = s.MainForm.width();
    const int h = s.MainForm.height();
    for (const auto& g : SideGhosts) {
        ui::Image& p = *(s.*g.picture);
        p.setTop(random(h - p.height()));
    }
    for (const auto& g : TopGhosts) {
        ui::Image& p = *(s.*g.picture);
        p.setLeft(random(w - p.width()));
    }
    return effect;
}

void runScare(std::int32_t effect, scene::Scene& s, scene::Random& random, scene::SoundCues& cues, Scares scares) {
    const bool ghosts = scares != Scares::Sounds;
    const int w = s.MainForm.width();
    const int h = s.MainForm.height();
    if (effect >= 1 && effect <= 3) {
        const EdgeGhost& g = SideGhosts[static_cast<std::size_t>(effect - 1)];
        ui::Image& p = *(s.*g.picture);
        p.setLeft(random(2) == 1 ? 0 : w - p.width());
        if (ghosts && w > WideWindow) p.show();
        cues.play(g.cue);
    } else if (effect == 4 || effect == 5) {
        const EdgeGhost& g = TopGhosts[static_cast<std::size_t>(effect - 4)];
        ui::Image& p = *(s.*g.picture);
        p.setTop(random(2) == 1 ? 0 : h - p.height());
        if (ghosts && h > TallWindow) p.show();
        cues.play(g.cue);
    } else if (effect == 6) {
        ui::Panel& p = *s.Panelhstor;
        p.setLeft(trembling(w, p.width(), random));
        p.setTop(trembling(h, p.height(), random));
        if (scares == Scares::All) {
            p.show();
            // Larger than the scene: the backdrops beneath it let go of their
            // pixels until it hides.
            scene::dropPicturesCoveredBy(s, p);
        }
        for (Cue cue : ScreamCues) cues.play(cue);
    }
}

void hideScares(scene::Scene& s) {
    // Hidden until the next scare: their pixels unpack again when shown.
    const auto hide = [](ui::Image& i) {
        i.hide();
        i.dropPixels();
    };
    for (const auto& g : SideGhosts) hide(*(s.*g.picture));
    for (const auto& g : TopGhosts) hide(*(s.*g.picture));
    s.Panelhstor->hide();
    s.Imagehstor->dropPixels();
}

}  // namespace score
