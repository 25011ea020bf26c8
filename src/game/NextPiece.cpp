// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#include "game/NextPiece.h"

#include <algorithm>

#include "game/Catalog.h"

namespace game {

namespace {
// Where the plaque holds the piece: five cells across, four down, below
// the word cut into its arch.
constexpr int AreaLeft = 30;
constexpr int AreaTop = 68;
constexpr int AreaWidth = 5 * CellSize;
constexpr int AreaHeight = 4 * CellSize;
}  // namespace

std::optional<NextPiece> nextPiece(const GameState& g) {
    if (!g.NextDraws) return std::nullopt;
    NextPiece p;
    // A game's opening piece and the piece after a cleared row are clouds
    // whatever the draw says (the flag is set, and the next tick spawns).
    p.cloud = g.NextDraws->cloudDraw < 2 || (g.CloudBonus && g.NeedNewPiece);
    p.code = p.cloud ? CloudShape : g.NextShape;
    p.kinds = g.NextDraws->kinds;
    return p;
}

void showNextPiece(scene::Scene& s, const GameState& g) {
    s.PanelNext->setVisible(g.Aids.preview);
    if (!g.Aids.preview) return;
    const std::optional<NextPiece> next = nextPiece(g);
    const ShapeLayout* shape = next ? findShape(next->code) : nullptr;
    s.Labelnextcloud->setVisible(next && next->cloud);
    if (!shape) {
        for (int k = 1; k <= 5; ++k) s.n[static_cast<std::size_t>(k)]->hide();
        return;
    }
    int left = 1000, top = 1000, right = -1, bottom = -1;
    for (const BlockStart& b : shape->blocks) {
        if (!b.visible) continue;
        left = std::min(left, b.left);
        top = std::min(top, b.top);
        right = std::max(right, b.left + CellSize);
        bottom = std::max(bottom, b.top + CellSize);
    }
    const int dx = AreaLeft + (AreaWidth - (right - left)) / 2 - left;
    const int dy = AreaTop + (AreaHeight - (bottom - top)) / 2 - top;
    const ui::Picture& look = s.b[static_cast<std::size_t>(shape->picture)]->picture();
    for (int k = 1; k <= 5; ++k) {
        const BlockStart& b = shape->blocks[static_cast<std::size_t>(k - 1)];
        const std::int32_t kind = next->kinds[static_cast<std::size_t>(k - 1)];
        ui::Image& sprite = *s.n[static_cast<std::size_t>(k)];
        // As the spawn lays it out: a cloud keeps b0 whatever its kinds.
        if (next->cloud || kind == KindPlain) {
            if (sprite.picture() != look) sprite.setPicture(look);
        } else {
            sprite.setPicture(kindPicture(s, kind));
        }
        sprite.setPosition(b.left + dx, b.top + dy);
        sprite.setVisible(b.visible);
    }
}

}  // namespace game
