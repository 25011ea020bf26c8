// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

// The scene composed at the window's own pixels for a scale other than 1:
// each component at the pixels its scene rectangle maps to, neighbours
// edge to edge, black beside the shown picture, and a repaint of a part
// the same as a repaint of the whole.

#include <gtest/gtest.h>

#include <vector>

#include "Headless.h"
#include "ui/Form.h"
#include "ui/Image.h"
#include "ui/Panel.h"
#include "ui/ScaledSize.h"

namespace {

using uitest::Headless;

constexpr ui::Rgb Backdrop = ui::rgb(10, 20, 30);

// A 128 x 64 scene shown as large as the window allows: a row of six cell
// pictures 20 units apart over the form's colour, and a panel beneath them
// as wide as the form.
struct ScaledWindow : Headless {
    ui::Form form{"Form", clock, app.text()};
    std::vector<ui::Image*> cells;

    ScaledWindow(int w, int h) : Headless(w, h) {
        form.storedBounds = {0, 0, w, h};
        form.scaleRule = {ui::PictureScale::Fill, 128, 64, 0, 0};
        form.setColor(Backdrop);
        auto& panel = form.add<ui::Panel>("panel");
        panel.setBounds(0, 40, 1000, 24);
        panel.setColor(ui::rgb(0, 0, 200));
        for (int i = 0; i < 6; ++i) {
            auto& cell = form.add<ui::Image>("cell" + std::to_string(i));
            cells.push_back(&cell);
            cell.setBounds(4 + 20 * i, 10, 20, 20);
            cell.setPicture(std::make_shared<const ui::Bitmap>(20, 20, ui::rgb(100 + 10 * i, 50, 0)));
        }
        app.start(form);
        form.maximize();
        app.paint();
    }
    const ui::Canvas& frame() const { return app.framebuffer(); }
};

TEST(ScaledComposition, CellsLandEdgeToEdgeAndTheBarsStayBlack) {
    const struct {
        int w, h;
        double s;
    } cases[] = {{180, 90, 1.40625}, {240, 120, 1.875}, {120, 60, 0.9375}, {190, 90, 1.40625}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << " x " << c.h);
        ScaledWindow w(c.w, c.h);
        const ui::ScreenScale& sc = w.frontEnd.scale();
        ASSERT_EQ(sc.s, c.s);
        const ui::Canvas& f = w.frame();
        ASSERT_EQ(f.width(), c.w) << "composed at the window's pixels";
        ASSERT_EQ(f.height(), c.h);
        // Along a row through the cells, each cell fills exactly the pixels
        // between its two edges, and the next one starts where it ends.
        const int y = sc.toPixelY(20);
        int x = sc.toPixelX(0);
        for (int i = 0; i < 6; ++i) {
            const int left = sc.toPixelX(4 + 20 * i), right = sc.toPixelX(4 + 20 * (i + 1));
            for (; x < left; ++x) EXPECT_EQ(f.pixel(x, y), Backdrop) << "before cell " << i << " at " << x;
            for (; x < right && x < f.width(); ++x)
                ASSERT_EQ(f.pixel(x, y), ui::rgb(100 + 10 * i, 50, 0)) << "cell " << i << " at " << x;
        }
        // Inside the shown picture the scene; outside it black.
        const ui::Rect shown{sc.offsetX, sc.offsetY, sc.shownW, sc.shownH};
        for (int py = 0; py < c.h; ++py) {
            for (int px = 0; px < c.w; ++px) {
                if (shown.contains(px, py)) continue;
                ASSERT_EQ(f.pixel(px, py), 0u) << px << ", " << py;
            }
        }
        EXPECT_EQ(f.pixel(shown.x, shown.y), Backdrop);
        EXPECT_EQ(f.pixel(shown.right() - 1, shown.bottom() - 1), ui::rgb(0, 0, 200));
    }
}

// A cell that changes is painted again in every window pixel it reaches,
// and only there: what the window shows is what a whole repaint gives.
TEST(ScaledComposition, APartRepaintedIsTheWholeRepainted) {
    for (const auto& [w, h] : {std::pair{180, 90}, {120, 60}}) {
        SCOPED_TRACE(testing::Message() << w << " x " << h);
        ScaledWindow part(w, h), whole(w, h);
        for (ScaledWindow* win : {&part, &whole}) {
            win->cells[3]->setPicture(std::make_shared<const ui::Bitmap>(20, 20, ui::rgb(1, 2, 3)));
            win->cells[4]->setBounds(87, 15, 20, 20);
            win->cells[5]->hide();
        }
        part.app.paint();
        whole.form.damage({0, 0, whole.form.width(), whole.form.height()});
        whole.app.paint();
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) ASSERT_EQ(part.frame().pixel(x, y), whole.frame().pixel(x, y)) << x << ", " << y;
    }
}

// A panel with a picture smaller than the panel in its corner, and a second
// picture over both: the panel's colour shows wherever the first picture
// does not reach, at 1x and at other scales, repainted whole or in part.
struct PictureInAPanel : Headless {
    static constexpr ui::Rgb PanelColour = ui::rgb(0, 0, 200), Lower = ui::rgb(200, 10, 10), Upper = ui::rgb(10, 200, 10);
    ui::Form form{"Form", clock, app.text()};
    ui::Panel* panel = nullptr;
    ui::Image* lower = nullptr;
    ui::Image* upper = nullptr;

    PictureInAPanel(int w, int h) : Headless(w, h) {
        form.storedBounds = {0, 0, w, h};
        form.scaleRule = {ui::PictureScale::Fill, 128, 64, 0, 0};
        form.setColor(Backdrop);
        panel = &form.add<ui::Panel>("panel");
        panel->setBounds(10, 6, 100, 50);
        panel->setColor(PanelColour);
        lower = &panel->add<ui::Image>("lower");
        lower->setAlign(ui::Align::Client);
        lower->setPicture(std::make_shared<const ui::Bitmap>(61, 37, Lower));
        upper = &panel->add<ui::Image>("upper");
        upper->setBounds(50, 20, 30, 25);
        upper->setPicture(std::make_shared<const ui::Bitmap>(30, 25, Upper));
        app.start(form);
        form.maximize();
        app.paint();
    }
    const ui::Canvas& frame() const { return app.framebuffer(); }
    // What every pixel of the panel shows: the upper picture fills its own
    // box; the lower one is drawn ceil(w * s) pixels wide from its box's
    // first pixel (its box is the panel's), cut at that box.
    ui::Rgb expected(int x, int y) const {
        const ui::ScreenScale& sc = frontEnd.scale();
        const ui::Rect box = sc.toPixels({10, 6, 100, 50});
        const ui::Rect drawn{box.x, box.y, ui::scaledLength(61, sc.s), ui::scaledLength(37, sc.s)};
        if (sc.toPixels({10 + upper->left(), 6 + upper->top(), 30, 25}).contains(x, y)) return Upper;
        if (ui::intersect(drawn, box).contains(x, y)) return Lower;
        return PanelColour;
    }
};

TEST(ScaledComposition, APictureSmallerThanItsBoxCoversOnlyItself) {
    for (const auto& [w, h] : {std::pair{128, 64}, {180, 90}, {240, 120}, {190, 90}}) {
        SCOPED_TRACE(testing::Message() << w << " x " << h);
        PictureInAPanel part(w, h), whole(w, h);
        const ui::Rect box = part.frontEnd.scale().toPixels({10, 6, 100, 50});
        for (int y = box.y; y < box.bottom(); ++y)
            for (int x = box.x; x < box.right(); ++x) ASSERT_EQ(part.frame().pixel(x, y), part.expected(x, y)) << x << ", " << y;
        // The upper picture moves over the lower one's edge: repainted where
        // it was and is, the window shows what a whole repaint gives.
        for (PictureInAPanel* win : {&part, &whole}) win->upper->setBounds(55, 30, 30, 25);
        part.app.paint();
        whole.form.damage({0, 0, whole.form.width(), whole.form.height()});
        whole.app.paint();
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) ASSERT_EQ(part.frame().pixel(x, y), whole.frame().pixel(x, y)) << x << ", " << y;
    }
}

}  // namespace
