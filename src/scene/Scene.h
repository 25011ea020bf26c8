// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#pragma once
// The main window's scene: every component with its stored properties, built
// in creation order, and typed access to each by its name.

#include <array>

#include "ui/Bitmap.h"
#include "ui/Button.h"
#include "ui/Edit.h"
#include "ui/Form.h"
#include "ui/Image.h"
#include "ui/Label.h"
#include "ui/ListBox.h"
#include "ui/Panel.h"
#include "ui/Timer.h"

namespace scene {

// The pictures the scene stores, by component name.
struct Pictures {
    ui::Picture Imageback, Img0, Imageback2, imggameback, Imagehighscore, Imagehstor;
    ui::Picture imghorror1, Imghorror2, imghorror3, imghorror4, imghorror5, Imagesplat;
    std::array<ui::Picture, 12> b;  // b0 .. b11
    ui::Picture ImgS, ImgC, ImgB, Imgsmallblock, IMGHV;
    ui::Picture Imagenext;
    ui::Bitmap icon;
};

struct Scene {
    ui::Form& MainForm;

    // Pictures and labels of the window, beneath its panels.
    ui::Image *imghorror5 = nullptr, *imghorror4 = nullptr, *imghorror3 = nullptr, *Imghorror2 = nullptr, *imghorror1 = nullptr;
    ui::Image* Imageback = nullptr;
    ui::Image *ImgS = nullptr, *ImgC = nullptr, *ImgB = nullptr, *Imgsmallblock = nullptr, *IMGHV = nullptr;
    ui::Label *LevelText = nullptr, *Point = nullptr, *Labelpause = nullptr;

    // The panels, in stacking order.
    ui::Panel* PanelNext = nullptr;
    ui::Panel *PanelSpel = nullptr, *PanelFakta = nullptr, *PanelIntro = nullptr, *HighPanel = nullptr, *panelbilder = nullptr, *Panelhstor = nullptr;

    // The board.
    ui::Image *Imageback2 = nullptr, *imggameback = nullptr;
    std::array<ui::Image*, 617> Image{};  // Image[1] .. Image[616]
    std::array<ui::Image*, 6> shadow{};   // shadow[1] .. shadow[5]: where the piece would land
    std::array<ui::Image*, 6> f{};        // f[1] .. f[5]
    ui::Label* VisaPoint = nullptr;
    ui::Image* Imagesplat = nullptr;
    // The game-over word and the game's statistics, each over a dark copy
    // of itself that lifts it off the heap.
    ui::Label *Labelgameovershade = nullptr, *Labelgameover = nullptr;
    ui::Label *Labelgamestatsshade = nullptr, *Labelgamestats = nullptr;

    // The plaque right of the board that shows the next piece.
    ui::Image* Imagenext = nullptr;
    std::array<ui::Image*, 6> n{};  // n[1] .. n[5]
    ui::Label* Labelnextcloud = nullptr;

    // The hidden side panel.
    ui::Image* Imagescore = nullptr;
    std::array<ui::Image*, 6> s{};  // s[1] .. s[5]
    ui::Image* imgcloudbonus = nullptr;

    // The title menu.
    ui::Image *Img0 = nullptr, *ImageStart = nullptr, *ImageHigh = nullptr, *ImageQuit = nullptr;

    // The high-score panel.
    ui::Image* Imagehighscore = nullptr;
    ui::Label* Label12 = nullptr;
    ui::Edit* Hightext = nullptr;
    ui::Panel* PanelOK = nullptr;
    ui::Button* Buttonok = nullptr;
    ui::Panel* Panel22 = nullptr;
    std::array<ui::Label*, 9> ranks{};  // Label13 .. Label21
    ui::ListBox* HighList = nullptr;

    // Block pictures that others copy.
    std::array<ui::Image*, 12> b{};  // b[0] .. b[11]

    ui::Image* Imagehstor = nullptr;

    ui::Timer *TimerSpel = nullptr, *TimerScore = nullptr, *TimerHigh = nullptr, *TimerCool = nullptr, *TimerStartMusic = nullptr, *Timersnd = nullptr;
};

// About 35 % of full opacity.
inline constexpr int LandingMarkOpacity = 89;

// Where the piece would land, as an outline: a 20 x 20 picture drawn
// transparent, black its key.
ui::Picture landingMarkPicture();

// Builds every component onto the (empty) form, with the stored properties.
Scene buildScene(ui::Form& form, const Pictures& pictures);

// The nine lines the list holds until a table is loaded: a pyramid of dots.
inline constexpr std::array<const char*, 9> StoredHighListLines{
    "      .",       "     ...",       "    .....",     "   .......", "  .........",
    " ...........", ".............", " ............", "  .........."};

}  // namespace scene
