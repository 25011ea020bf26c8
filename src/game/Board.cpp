#include "game/Board.h"

namespace game {

void wireBoard(GameState& g, scene::Scene& s) {
    for (int k = 1; k <= 5; ++k) {
        g.block(k).Image = s.f[static_cast<std::size_t>(k)];
        g.block(k).Image->setTransparent(true);
    }
    for (int n = 1; n <= Cells; ++n) g.cell(n).Image = s.Image[static_cast<std::size_t>(n)];
    for (int row = 0; row < Rows; ++row) {
        for (int column = 0; column < Columns; ++column) {
            ui::Image& sprite = *g.cell(cellAt(row, column)).Image;
            sprite.setPicture(s.b[1]->picture());
            sprite.hide();
            sprite.setPosition(CellSize * column, CellSize * row);
        }
    }
}

void NewGame(GameState& g, scene::Scene& s, scene::Random& random) {
    g.ScareEffect = 0;
    s.Labelpause->hide();
    g.NextShape = 50;
    g.CloudBonus = true;
    s.VisaPoint->setTop(-40);
    s.LevelText->setCaption("1");
    s.Point->setCaption("0");
    g.FallInterval = 350;
    s.MainForm.focusWindow();
    g.NeedNewPiece = true;
    for (int n = 1; n <= Cells; ++n) {
        BoardCell& c = g.cell(n);
        c.Image->hide();
        c.Image->setTransparent(true);
        c.Kind = KindPlain;
    }
    if (s.TimerCool->enabled()) return;

    for (int n = cellAt(Rows - 4, 0); n <= Cells; ++n) {
        const int a = random(10) + 1;
        if (a >= 9) continue;
        BoardCell& c = g.cell(n);
        const int picture = a == 1 ? 2 : a <= 3 ? 3 : a <= 5 ? 4 : 5;
        c.Image->setPicture(s.b[static_cast<std::size_t>(picture)]->picture());
        c.Image->show();
        const int k = random(20);
        if (k == 1) {
            c.Kind = KindStone;
            c.Image->setPicture(s.ImgS->picture());
        } else if (k == 2) {
            c.Kind = KindChequer;
            c.Image->setPicture(s.ImgC->picture());
        } else if (k == 3) {
            c.Kind = KindBall;
            c.Image->setPicture(s.ImgB->picture());
        }
    }
}

}  // namespace game
