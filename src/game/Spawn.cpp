// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#include "game/Spawn.h"

#include "game/Catalog.h"

namespace game {

std::int32_t drawKind(scene::Random& random) {
    const int d = random(30);
    return d >= KindStone && d <= KindWander ? d : KindPlain;
}

void LayOutShape(GameContext& c, std::int32_t code) {
    if (!findShape(code)) return;
    std::array<std::int32_t, 5> kinds{};
    for (auto& kind : kinds) kind = drawKind(c.random);
    LayOutShape(c, code, kinds);
}

SpawnDraws drawSpawn(scene::Random& random) {
    SpawnDraws d;
    d.cloudDraw = random(10);
    for (auto& kind : d.kinds) kind = drawKind(random);
    return d;
}

void LayOutShape(GameContext& c, std::int32_t code, const std::array<std::int32_t, 5>& kinds) {
    const ShapeLayout* shape = findShape(code);
    if (!shape) return;
    const ui::Picture look = c.s.b[static_cast<std::size_t>(shape->picture)]->picture();
    for (int k = 1; k <= 5; ++k) {
        PieceBlock& b = c.g.block(k);
        const BlockStart& start = shape->blocks[static_cast<std::size_t>(k - 1)];
        b.Shape = code;
        b.Kind = kinds[static_cast<std::size_t>(k - 1)];
        b.Image->setVisible(start.visible);
        b.Image->setPosition(start.left, start.top);
        b.Image->setPicture(look);
        b.Cell = start.cell;
    }
    if (code == CloudShape) return;
    for (int k = 1; k <= 5; ++k) {
        PieceBlock& b = c.g.block(k);
        if (b.Kind != KindPlain) b.Image->setPicture(kindPicture(c.s, b.Kind));
    }
}

void setNextPieceSprites(scene::Scene& s, GameState& g) {
    for (int k = 1; k <= 5; ++k) {
        ui::Image& next = *s.s[static_cast<std::size_t>(k)];
        const ui::Image& block = *g.block(k).Image;
        next.setVisible(block.visible());
        next.setPicture(s.Imgsmallblock->picture());
        next.setTop(2 * block.top() + 45);
        next.setLeft(2 * block.left() - 150);
    }
}

namespace {

// With the preview on, the spawn takes the draws made for it a spawn
// before, lays its piece out from them, and makes the next spawn's draws at
// once, so the preview can show that piece as it will come.
void spawnFromDrawsAhead(GameContext& c) {
    c.g.NeedNewPiece = false;
    c.s.TimerSpel->setInterval(c.g.FallInterval);
    const SpawnDraws now = c.g.NextDraws ? *c.g.NextDraws : drawSpawn(c.random);
    if (now.cloudDraw < 2) c.g.CloudBonus = true;
    if (c.g.CloudBonus) {
        c.s.imgcloudbonus->show();
        c.cues.replay(scene::Cue::CloudWhoosh);
        LayOutShape(c, CloudShape, now.kinds);
    } else {
        const std::int32_t piece = c.g.NextShape;
        c.g.NextShape = (c.random(11) + 1) * 10;
        c.s.imgcloudbonus->hide();
        LayOutShape(c, c.g.NextShape, {});
        setNextPieceSprites(c.s, c.g);
        LayOutShape(c, piece, now.kinds);
    }
    c.g.NextDraws = drawSpawn(c.random);
}

}  // namespace

void SpawnPiece(GameContext& c) {
    ++c.g.Stats.pieces;
    if (c.g.Aids.preview) {
        spawnFromDrawsAhead(c);
        return;
    }
    c.g.NeedNewPiece = false;
    c.s.TimerSpel->setInterval(c.g.FallInterval);
    if (c.random(10) < 2) c.g.CloudBonus = true;
    if (c.g.CloudBonus) {
        c.s.imgcloudbonus->show();
        c.cues.replay(scene::Cue::CloudWhoosh);
        LayOutShape(c, CloudShape);
        return;
    }
    const std::int32_t piece = c.g.NextShape;
    c.g.NextShape = (c.random(11) + 1) * 10;
    c.s.imgcloudbonus->hide();
    // Laid out only to place the next-piece sprites; the piece in play
    // replaces it in every field before anything is drawn.
    LayOutShape(c, c.g.NextShape);
    setNextPieceSprites(c.s, c.g);
    LayOutShape(c, piece);
}

}  // namespace game
