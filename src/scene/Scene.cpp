// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#include "scene/Scene.h"

#include <memory>
#include <string>

#include "scene/Fonts.h"
#include "scene/Timings.h"
#include "ui/Colors.h"

namespace scene {
namespace {

using namespace ui;

// A component's name with its number: "Image" and 12 give "Image12".
std::string numbered(const char* prefix, int n) {
    std::string name = prefix;
    name += std::to_string(n);
    return name;
}

// The parent creates and keeps the child; the returned reference only lets the caller set more
// properties and store a raw pointer in the Scene. With visible false the picture exists, with its
// bounds, but stays hidden until something shows it.
Image& picture(Control& parent, const std::string& name, int l, int t, int w, int h, bool visible) {
    Image& i = parent.add<Image>(name);
    i.setBounds(l, t, w, h);
    i.setVisible(visible);
    return i;
}

// Sets only bounds, font and caption. Alignment, transparency and hiding are left to each caller,
// so a label that must start hidden needs its own hide().
Label& label(Control& parent, const std::string& name, int l, int t, int w, int h, const Font& font,
             const std::string& caption) {
    Label& x = parent.add<Label>(name);
    x.setBounds(l, t, w, h);
    x.setFont(font);
    x.setCaption(caption);
    return x;
}

Panel& panel(Control& parent, const std::string& name, int l, int t, int w, int h, Rgb color, bool visible) {
    Panel& p = parent.add<Panel>(name);
    p.setBounds(l, t, w, h);
    p.setColor(color);
    p.setVisible(visible);
    return p;
}

}  // namespace

Picture landingMarkPicture() {
    // Pale moonlight, two pixels wide, a pixel in from the cell's edge.
    auto mark = std::make_shared<Bitmap>(20, 20, color::Black);
    const Rgb pale = rgb(210, 225, 255);
    // Cells 1 to 18 are visited, so the outermost pixel stays black on all sides. Of these,
    // columns and rows 1, 2, 17 and 18 turn pale: (1, 10) is pale, (3, 10) stays black. The 14 x
    // 14 middle keeps the black key and lets the board show through.
    for (int y = 1; y < 19; ++y)
        for (int x = 1; x < 19; ++x)
            if (x <= 2 || x >= 17 || y <= 2 || y >= 17) mark->at(x, y) = pale;
    return mark;
}

// The order of the add calls is part of the result: among children of one parent, a later one lies
// above an earlier one, so moving a block changes what covers what. The Scene returned holds a
// reference to the form and raw pointers to its components, so it must not be used after the form
// is gone. Many positions are only starting values that layOut replaces.
Scene buildScene(Form& form, const Pictures& pics) {
    Scene s{form};
    form.setCaption("Nightdropper");
    form.storedBounds = {291, 212, 961, 623};
    form.setColor(color::Navy);
    form.icon = pics.icon;

    // Scare pictures, beneath the background.
    const struct {
        // The address of the Scene member to fill, so one loop can both build the component and
        // store its pointer. A row that names the wrong slot would leave another member null.
        Image** slot;
        const char* name;
        int l, t, w, h;
        const Picture* pic;
    } scares[] = {{&s.imghorror5, "imghorror5", 24, -15, 468, 200, &pics.imghorror5},
                  {&s.imghorror4, "imghorror4", 16, -23, 511, 200, &pics.imghorror4},
                  {&s.imghorror3, "imghorror3", 8, -23, 300, 524, &pics.imghorror3},
                  {&s.Imghorror2, "Imghorror2", 0, -23, 359, 650, &pics.Imghorror2},
                  {&s.imghorror1, "imghorror1", 0, 16, 271, 646, &pics.imghorror1}};
    // The rows run from imghorror5 to imghorror1, which puts imghorror1 on top of the other four.
    for (const auto& x : scares) {
        Image& i = picture(form, x.name, x.l, x.t, x.w, x.h, false);
        i.setTransparent(true);
        i.setAutoSize(true);
        i.setPicture(*x.pic);
        *x.slot = &i;
    }

    s.Imageback = &picture(form, "Imageback", 0, 0, 1280, 768, true);
    s.Imageback->setTransparent(true);
    s.Imageback->setAutoSize(true);
    s.Imageback->setPicture(pics.Imageback);
    s.Imageback->setCursor(Cursor::Cross);

    const struct {
        Image** slot;
        const char* name;
        int l, t;
        const Picture* pic;
    } sources[] = {{&s.ImgS, "ImgS", 700, 32, &pics.ImgS},
                   {&s.ImgC, "ImgC", 708, 8, &pics.ImgC},
                   {&s.ImgB, "ImgB", 740, 8, &pics.ImgB},
                   {&s.Imgsmallblock, "Imgsmallblock", 764, 8, &pics.Imgsmallblock},
                   {&s.IMGHV, "IMGHV", 732, 32, &pics.IMGHV}};
    for (const auto& x : sources) {
        Image& i = picture(form, x.name, x.l, x.t, 20, 20, false);
        i.setTransparent(true);
        i.setPicture(*x.pic);
        *x.slot = &i;
    }

    // Both captions must be decimal numbers from the start: captionNumber reads the level and the
    // score back from these labels and throws on anything else.
    s.LevelText = &label(form, "LevelText", 103, 339, 85, 61, Font{face::Comic, 48, color::Red, true, false}, "1");
    s.Point = &label(form, "Point", 98, 258, 102, 44, Font{face::Comic, 32, color::Red, true, false}, "0");
    for (Label* l : {s.LevelText, s.Point}) {
        l->setAlignment(TextAlign::Center);
        l->setTransparent(true);
        l->setCursor(Cursor::Cross);
    }
    s.Labelpause =
        &label(form, "Labelpause", 21, 165, 92, 24, Font{face::Sans, 19, color::White, true, false}, "Pause (P)");
    s.Labelpause->setAutoSize(true);
    s.Labelpause->setTransparent(true);
    s.Labelpause->setCursor(Cursor::Cross);
    // paused() reads this label's visibility as the pause state itself, so a label left showing
    // would mean a paused game from the start.
    s.Labelpause->hide();

    // The next piece's plaque: a see-through holder that the layout places
    // right of the board; hidden unless the preview is on.
    s.PanelNext = &panel(form, "PanelNext", 0, 0, pics.Imagenext ? pics.Imagenext->width : 160,
                         pics.Imagenext ? pics.Imagenext->height : 200, color::Black, false);
    s.PanelNext->setSeeThrough(true);
    s.PanelNext->setCursor(Cursor::Cross);
    // The picture fills its holder, whose size came from the picture, or is 160 x 200 when there
    // is none. It is added first so that the piece's cells and the bonus label lie over it.
    s.Imagenext = &picture(*s.PanelNext, "Imagenext", 0, 0, s.PanelNext->width(), s.PanelNext->height(), true);
    s.Imagenext->setTransparent(true);
    s.Imagenext->setPicture(pics.Imagenext);
    // Numbering starts at 1 to match the names n1 to n5; n[0] stays null and must not be
    // dereferenced. The same holds for shadow, f, s and the board's Image array.
    for (int k = 1; k <= 5; ++k) {
        Image& i = picture(*s.PanelNext, numbered("n", k), 0, 0, 20, 20, false);
        i.setTransparent(true);
        s.n[k] = &i;
    }
    // Four pixels stay free on either side: a holder 160 wide gives a label 152 wide from 4 to
    // 156.
    s.Labelnextcloud = &label(*s.PanelNext, "Labelnextcloud", 4, 156, s.PanelNext->width() - 8, 22,
                              Font{face::Comic, 16, color::Red, true, false}, "Cloud bonus");
    s.Labelnextcloud->setAlignment(TextAlign::Center);
    s.Labelnextcloud->setTransparent(true);
    s.Labelnextcloud->hide();

    // The board.
    s.PanelSpel = &panel(form, "PanelSpel", 184, 8, 440, 560, color::Black, true);
    s.PanelSpel->setCursor(Cursor::Cross);
    // Imageback2 must come before imggameback. Both fill the board, so the second hides the first,
    // and the ambience shows the face in a flash merely by hiding imggameback.
    s.Imageback2 = &s.PanelSpel->add<Image>("Imageback2");
    s.Imageback2->setAlign(Align::Client);
    s.Imageback2->setPicture(pics.Imageback2);
    s.imggameback = &s.PanelSpel->add<Image>("imggameback");
    s.imggameback->setAlign(Align::Client);
    s.imggameback->setPicture(pics.imggameback);
    // The board of 440 x 560 holds 22 x 28 cells of 20 pixels, which makes 616. All are built
    // hidden at 0, 0, without a picture. A change of the board's size needs this count and the
    // array in Scene changed with it.
    for (int n = 1; n <= 616; ++n) s.Image[n] = &picture(*s.PanelSpel, numbered("Image", n), 0, 0, 20, 20, false);
    // Above the heap and beneath the piece, the score pop-up and the scares.
    const Picture mark = landingMarkPicture();
    for (int k = 1; k <= 5; ++k) {
        Image& i = picture(*s.PanelSpel, numbered("shadow", k), 0, 0, 20, 20, false);
        i.setTransparent(true);
        i.setOpacity(LandingMarkOpacity);
        i.setPicture(mark);
        s.shadow[k] = &i;
    }
    for (int k = 1; k <= 5; ++k) s.f[k] = &picture(*s.PanelSpel, numbered("f", k), 0, 0, 20, 20, false);
    s.VisaPoint =
        &label(*s.PanelSpel, "VisaPoint", 168, 248, 60, 45, Font{face::Comic, 32, color::Red, true, true}, "0");
    s.VisaPoint->setAlignment(TextAlign::Center);
    s.VisaPoint->setTransparent(true);
    s.Imagesplat = &picture(*s.PanelSpel, "Imagesplat", 8, 88, 50, 50, false);
    s.Imagesplat->setTransparent(true);
    s.Imagesplat->setAutoSize(true);
    s.Imagesplat->setPicture(pics.Imagesplat);
    // Over the final board, in the pause notice's letters.
    const struct {
        Label** slot;
        const char* name;
        int t, h, size;
        Rgb color;
        const char* caption;
    } ending[] = {{&s.Labelgameovershade, "Labelgameovershade", 202, 30, 19, color::Black, "Game over"},
                  {&s.Labelgameover, "Labelgameover", 200, 30, 19, color::White, "Game over"},
                  {&s.Labelgamestatsshade, "Labelgamestatsshade", 242, 22, 13, color::Black, ""},
                  {&s.Labelgamestats, "Labelgamestats", 240, 22, 13, color::White, ""}};
    // Each shade comes before its white twin, so the white text is drawn over it.
    for (const auto& e : ending) {
        // Black marks a row as a shade and moves it 2 pixels right; the 2 pixels down are already
        // in the table. "Game over" thus lies at 0, 200 with its shade at 2, 202. Both are 440
        // wide, so the centred texts keep that same offset.
        const int dx = e.color == color::Black ? 2 : 0;
        Label& l = label(*s.PanelSpel, e.name, dx, e.t, 440, e.h, Font{face::Sans, e.size, e.color, true, false},
                         e.caption);
        l.setAlignment(TextAlign::Center);
        l.setTransparent(true);
        l.hide();
        *e.slot = &l;
    }

    // The side panel with the next-piece sprites; never seen.
    s.PanelFakta = &panel(form, "PanelFakta", 0, 45, 300, 600, color::Green, true);
    // The panel is built visible; it is the layout pass that hides it.
    s.PanelFakta->setCursor(Cursor::Cross);
    s.Imagescore = &picture(*s.PanelFakta, "Imagescore", 0, 0, 300, 600, true);
    // The number k picks both the name and the slot, while the row order decides the overlap. s5
    // covers 111 to 151 from the top and s1 130 to 170, so s1, built last, lies over s5.
    const struct {
        int k, l, t;
    } previews[] = {{2, 12, 39}, {3, 44, 39}, {5, 52, 111}, {4, 44, 167}, {1, 52, 130}};
    for (const auto& p : previews) {
        Image& i = picture(*s.PanelFakta, numbered("s", p.k), p.l, p.t, 40, 40, true);
        i.setStretch(true);
        i.setTransparent(true);
        i.setCursor(Cursor::Cross);
        s.s[p.k] = &i;
    }
    s.imgcloudbonus = &picture(*s.PanelFakta, "imgcloudbonus", -8, 0, 300, 217, false);
    s.imgcloudbonus->setAutoSize(true);
    s.imgcloudbonus->setStretch(true);

    // The title menu.
    s.PanelIntro = &panel(form, "PanelIntro", 272, 88, 1280, 768, color::Black, true);
    // The panel around it starts visible, which is how onTitleMenu() knows the menu is up. The
    // picture comes first so that the three hot spots lie above it.
    s.Img0 = &picture(*s.PanelIntro, "Img0", 0, 0, 1280, 768, true);
    s.Img0->setPicture(pics.Img0);
    // The hot spots get no picture here, only the hand cursor. Their stored areas overlap:
    // ImageStart ends at 172 and ImageHigh begins at 142.
    s.ImageStart = &picture(*s.PanelIntro, "ImageStart", 8, 92, 450, 80, true);
    s.ImageHigh = &picture(*s.PanelIntro, "ImageHigh", 47, 142, 450, 80, true);
    s.ImageQuit = &picture(*s.PanelIntro, "ImageQuit", 47, 234, 300, 80, true);
    for (Image* i : {s.ImageStart, s.ImageHigh, s.ImageQuit}) i->setCursor(Cursor::Hand);

    // The high-score panel.
    s.HighPanel = &panel(form, "HighPanel", 229, 118, 440, 560, color::Black, false);
    s.Imagehighscore = &s.HighPanel->add<Image>("Imagehighscore");
    s.Imagehighscore->setAlign(Align::Client);
    s.Imagehighscore->setAutoSize(true);
    s.Imagehighscore->setPicture(pics.Imagehighscore);
    s.Label12 = &label(*s.HighPanel, "Label12", 151, 261, 46, 16, Font{face::Sans, 13, color::White, true, false},
                       "Name:");
    s.Label12->setTransparent(true);
    s.Hightext = &s.HighPanel->add<Edit>("Hightext");
    s.Hightext->setBounds(151, 277, 132, 21);
    s.Hightext->setFont(Font{face::Sans, 11, color::WindowText, false, false});
    s.Hightext->setText("YourName");
    s.Hightext->setEnabled(false);
    // Must start visible: nameEntryPending() takes a hidden PanelOK to mean that a name is still
    // awaited.
    s.PanelOK = &panel(*s.HighPanel, "PanelOK", 142, 299, 155, 38, color::Black, true);
    s.Buttonok = &s.PanelOK->add<Button>("Buttonok");
    s.Buttonok->setBounds(15, 7, 123, 34);
    s.Buttonok->setCaption("OK");
    s.Buttonok->setFont(Font{face::Sans, 16, color::WindowText, true, false});
    s.Panel22 = &panel(*s.HighPanel, "Panel22", 128, 112, 189, 151, color::Black, true);
    const struct {
        int t, w, h;
        bool autoSize;
    } ranks[] = {{1, 13, 18, true},  {17, 13, 18, true},  {32, 13, 20, false}, {48, 13, 27, false}, {65, 13, 20, false},
                 {81, 13, 20, false}, {97, 13, 20, false}, {113, 13, 20, false}, {129, 13, 20, false}};
    for (int i = 0; i < 9; ++i) {
        const auto& r = ranks[i];
        // Index 0 becomes Label13 with "1 ", index 8 Label21 with "9 ". Only the ninth starts
        // white, as the mark that TimerHigh moves.
        Label& l = label(*s.Panel22, numbered("Label", 13 + i), 4, r.t, r.w, r.h,
                         Font{face::Brush, 16, i == 8 ? color::White : color::Grey, false, false},
                         std::to_string(i + 1) + " ");
        l.setAutoSize(r.autoSize);
        l.setColor(color::Black);
        s.ranks[static_cast<std::size_t>(i)] = &l;
    }
    s.HighList = &s.Panel22->add<ListBox>("HighList");
    s.HighList->setBounds(16, 2, 169, 148);
    s.HighList->setColor(color::Black);
    s.HighList->setEnabled(false);
    s.HighList->setFont(Font{face::Courier, 16, color::Grey, false, false});
    // Rows of 16 keep the list level with the rank labels beside it: the fourth row starts at 2 +
    // 3 * 16 = 50, its label at 48. Nine rows take 144 of the 148 pixels.
    s.HighList->setItemHeight(16);
    s.HighList->setItems({StoredHighListLines.begin(), StoredHighListLines.end()});

    // The block pictures, in their stored order.
    s.panelbilder = &panel(form, "panelbilder", 784, 72, 137, 161, color::Black, false);
    // Position i sets the place and the creation order, k the name, picture and slot. At i = 8, k
    // is 0, so b0 sits in column 0 of row 2, at 8, 72, yet is still found as s.b[0].
    const int order[] = {1, 2, 3, 4, 5, 6, 7, 8, 0, 9, 10, 11};
    for (int i = 0; i < 12; ++i) {
        const int k = order[i];
        Image& b = picture(*s.panelbilder, numbered("b", k), 8 + (i % 4) * 32, 8 + (i / 4) * 32, 20, 20, false);
        b.setPicture(pics.b[static_cast<std::size_t>(k)]);
        s.b[static_cast<std::size_t>(k)] = &b;
    }

    // The full-window scare.
    s.Panelhstor = &panel(form, "Panelhstor", 648, 8, 1290, 778, color::Black, false);
    // Its panel is the last one added to the form, so once shown it covers the other panels.
    s.Imagehstor = &s.Panelhstor->add<Image>("Imagehstor");
    s.Imagehstor->setAlign(Align::Client);
    s.Imagehstor->setAutoSize(true);
    s.Imagehstor->setCursor(Cursor::Cross);
    s.Imagehstor->setPicture(pics.Imagehstor);

    // The interval matters even while the timer is off: noGameRunning() compares it with IdleMs,
    // so another value here would look like a running game.
    s.TimerSpel = &form.addTimer("TimerSpel", timing::IdleMs, false);
    s.TimerScore = &form.addTimer("TimerScore", timing::ScorePopupMs, false);
    s.TimerHigh = &form.addTimer("TimerHigh", timing::RankMarkMs, true);
    // Enabled from the start, which titleMusicKept() reads as the title music being kept going.
    s.TimerCool = &form.addTimer("TimerCool", timing::TitleMusicKeptMs, true);
    s.TimerStartMusic = &form.addTimer("TimerStartMusic", timing::TitleMusicReturnMs, false);
    s.Timersnd = &form.addTimer("Timersnd", timing::AmbienceMs, true);
    return s;
}

}  // namespace scene
