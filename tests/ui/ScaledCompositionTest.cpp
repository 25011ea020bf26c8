// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

// The scene composed at the window's own pixels for a scale other than 1:
// each component at the pixels its scene rectangle maps to, neighbours
// edge to edge, black beside the shown picture, and a repaint of a part
// the same as a repaint of the whole.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Headless.h"
#include "ui/Form.h"
#include "ui/Image.h"
#include "ui/Panel.h"
#include "ui/ScaledSize.h"

namespace {

using uitest::Headless;

constexpr ui::Rgb Backdrop = ui::rgb(10, 20, 30);

// A window showing a form of 128 x 64 scene units as large as it allows.
struct SceneWindow : Headless {
    ui::Form form{"Form", clock, app.text()};

    SceneWindow(int w, int h, ui::Rgb colour) : Headless(w, h) {
        form.storedBounds = {0, 0, w, h};
        form.scaleRule = {ui::PictureScale::Fill, 128, 64, 0, 0};
        form.setColor(colour);
    }
    // Opens the window on the form, laid out, and paints its first frame.
    void show() {
        app.start(form);
        form.maximize();
        app.paint();
    }
    const ui::Canvas& frame() const { return app.framebuffer(); }
};

// A 128 x 64 scene shown as large as the window allows: a row of six cell
// pictures 20 units apart over the form's colour, and a panel beneath them
// as wide as the form.
struct ScaledWindow : SceneWindow {
    std::vector<ui::Image*> cells;

    ScaledWindow(int w, int h) : SceneWindow(w, h, Backdrop) {
        auto& panel = form.add<ui::Panel>("panel");
        panel.setBounds(0, 40, 1000, 24);
        panel.setColor(ui::rgb(0, 0, 200));
        for (int i = 0; i < 6; ++i) {
            auto& cell = form.add<ui::Image>("cell" + std::to_string(i));
            cells.push_back(&cell);
            cell.setBounds(4 + 20 * i, 10, 20, 20);
            cell.setPicture(std::make_shared<const ui::Bitmap>(20, 20, ui::rgb(100 + 10 * i, 50, 0)));
        }
        show();
    }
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
struct PictureInAPanel : SceneWindow {
    static constexpr ui::Rgb PanelColour = ui::rgb(0, 0, 200), Lower = ui::rgb(200, 10, 10), Upper = ui::rgb(10, 200, 10);
    ui::Panel* panel = nullptr;
    ui::Image* lower = nullptr;
    ui::Image* upper = nullptr;

    PictureInAPanel(int w, int h) : SceneWindow(w, h, Backdrop) {
        panel = &form.add<ui::Panel>("panel");
        panel->setBounds(10, 6, 100, 50);
        panel->setColor(PanelColour);
        lower = &panel->add<ui::Image>("lower");
        lower->setAlign(ui::Align::Client);
        lower->setPicture(std::make_shared<const ui::Bitmap>(61, 37, Lower));
        upper = &panel->add<ui::Image>("upper");
        upper->setBounds(50, 20, 30, 25);
        upper->setPicture(std::make_shared<const ui::Bitmap>(30, 25, Upper));
        show();
    }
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

// Pictures that leave out black, over fills of black and of another colour:
// a picture straight over its parent's plain fill draws its key pixels in
// the fill's colour rather than over the fill; its key pixels show what
// lies beneath in every case (a picture under it, a see-through panel's
// parent, the fill). Each picture's copy at the window's scale is offered
// as painted, so every pixel of the window is known. Painted over pixels
// that showed something else before (pictures since hidden), in part and
// whole.
constexpr ui::Rgb Key = 0, Stale = ui::rgb(0, 220, 0), Under = ui::rgb(0, 0, 230), Mark = ui::rgb(230, 0, 0);

// Squares of `side` pixels, the key and Mark in turn; the bottom-left one
// is the key.
ui::Picture checker(int w, int h, int side) {
    ui::Bitmap b(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) b.at(x, y) = (x / side + (h - 1 - y) / side) % 2 == 0 ? Key : Mark;
    return std::make_shared<const ui::Bitmap>(std::move(b));
}

struct KeyedOverPlain : SceneWindow {
    struct Shown {
        ui::Image* image;
        ui::Rect scene;  // its box in scene units
        ui::Picture copy;
        ui::Rect clip;  // its parent's box in scene units
    };
    std::vector<Shown> shown;       // bottom to top
    std::vector<ui::Image*> stale;  // shown at first, then hidden
    ui::Rect plainPanel{70, 0, 58, 30}, clearPanel{70, 34, 58, 30};
    ui::Rgb formColour;

    KeyedOverPlain(int w, int h, ui::Rgb colour) : SceneWindow(w, h, colour), formColour(colour) {
        const double s = std::min(w / 128.0, h / 64.0);
        const auto picture = [&](ui::Control& parent, const ui::Rect& at, const ui::Rect& in, ui::Picture p,
                                 bool keyed, int side) {
            auto& i = parent.add<ui::Image>("i" + std::to_string(shown.size()));
            i.setBounds(at.x, at.y, at.w, at.h);
            i.setPicture(p);
            i.setTransparent(keyed);
            ui::Picture copy = keyed ? checker(ui::scaledLength(at.w, s), ui::scaledLength(at.h, s), side)
                                     : std::make_shared<const ui::Bitmap>(ui::scaledLength(at.w, s),
                                                                          ui::scaledLength(at.h, s), p->at(0, 0));
            if (s != 1.0) form.scaledPictures().offer(*p, copy);
            return Shown{&i, {in.x + at.x, in.y + at.y, at.w, at.h}, s != 1.0 ? copy : p, in};
        };
        const ui::Rect whole{0, 0, 128, 64};
        shown.push_back(picture(form, {0, 0, 70, 40}, whole, std::make_shared<const ui::Bitmap>(70, 40, Stale), false, 1));
        stale.push_back(shown.back().image);
        shown.push_back(picture(form, {44, 4, 16, 16}, whole, std::make_shared<const ui::Bitmap>(16, 16, Under), false, 1));
        shown.push_back(picture(form, {6, 6, 50, 30}, whole, checker(50, 30, 4), true, 5));
        auto& plain = form.add<ui::Panel>("plain");
        plain.setBounds(plainPanel.x, plainPanel.y, plainPanel.w, plainPanel.h);
        plain.setColor(Key);
        shown.push_back(picture(plain, {0, 0, 58, 30}, plainPanel, std::make_shared<const ui::Bitmap>(58, 30, Stale), false, 1));
        stale.push_back(shown.back().image);
        shown.push_back(picture(plain, {4, 4, 40, 20}, plainPanel, checker(40, 20, 3), true, 3));
        auto& clear = form.add<ui::Panel>("clear");
        clear.setBounds(clearPanel.x, clearPanel.y, clearPanel.w, clearPanel.h);
        clear.setColor(Key);
        clear.setSeeThrough(true);
        shown.push_back(picture(clear, {4, 4, 40, 20}, clearPanel, checker(40, 20, 2), true, 7));
        show();
    }
    // The pixel each picture shows there, drawn from its box's first pixel
    // and cut at its box and its parent's; then the fill beneath.
    ui::Rgb expected(int x, int y) const {
        const ui::ScreenScale& sc = frontEnd.scale();
        for (auto it = shown.rbegin(); it != shown.rend(); ++it) {
            const ui::Rect box = sc.toPixels(it->scene);
            const ui::Rect drawn =
                ui::intersect(ui::intersect(box, {box.x, box.y, it->copy->width, it->copy->height}), sc.toPixels(it->clip));
            if (!it->image->visible() || !drawn.contains(x, y)) continue;
            const ui::Rgb c = it->copy->at(x - box.x, y - box.y);
            if (!it->image->transparent() || c != Key) return c;
        }
        return sc.toPixels(plainPanel).contains(x, y) ? Key : formColour;
    }
    void check(const char* when) const {
        const ui::ScreenScale& sc = frontEnd.scale();
        const ui::Rect scene = sc.toPixels({0, 0, 128, 64});
        for (int y = scene.y; y < scene.bottom(); ++y)
            for (int x = scene.x; x < scene.right(); ++x)
                ASSERT_EQ(frame().pixel(x, y), expected(x, y)) << when << " at " << x << ", " << y;
    }
};

TEST(ScaledComposition, KeyedPicturesOverAPlainFillShowWhatLiesBeneathThem) {
    for (const ui::Rgb colour : {Key, ui::rgb(90, 90, 90)}) {
        for (const auto& [w, h] : {std::pair{128, 64}, {180, 90}, {190, 90}, {240, 120}}) {
            SCOPED_TRACE(testing::Message() << w << " x " << h << ", form colour " << colour);
            KeyedOverPlain win(w, h, colour);
            ASSERT_NO_FATAL_FAILURE(win.check("first frame"));
            for (ui::Image* i : win.stale) i->hide();
            win.shown[2].image->setPosition(7, 7);
            win.shown[2].scene = {7, 7, 50, 30};
            win.app.paint();
            ASSERT_NO_FATAL_FAILURE(win.check("the stale pictures hidden, the first moved"));
            win.form.damage({0, 0, win.form.width(), win.form.height()});
            win.app.paint();
            ASSERT_NO_FATAL_FAILURE(win.check("painted whole"));
        }
    }
}

}  // namespace
