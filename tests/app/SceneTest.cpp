// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include "GameWindow.h"
#include "ui/Colors.h"

namespace {

using apptest::GameWindow;

// The offsets are what centring a 1280x768 picture in a 1920x1080 window gives: (1920 - 1280) / 2
// = 320 and (1080 - 768) / 2 = 156. The picture's last pixel (1279, 767) is therefore looked for
// at (1599, 923), and the two black samples lie outside that rectangle.
TEST(ScenePixels, TitlePictureFillsTheMenuWithBlackAroundIt) {
    GameWindow w;
    const ui::Bitmap& title = *w.s().Img0->picture();
    for (auto [x, y] : {std::pair{0, 0}, {640, 384}, {1279, 767}, {415 + 10, 134 + 10}})
        EXPECT_EQ(w.pixel(320 + x, 156 + y), title.at(x, y)) << x << "," << y;
    EXPECT_EQ(w.pixel(10, 10), ui::color::Black);
    EXPECT_EQ(w.pixel(1910, 1070), ui::color::Black);
}

TEST(ScenePixels, BoardCellShowsTheBackdropThroughItsBlackCorners) {
    GameWindow w;
    w.startEmptyGame();
    w.s().PanelIntro->hide();
    ui::Image& cell = *w.g().cell(300).Image;  // row 13, column 13
    cell.show();
    const ui::Bitmap& block = *cell.picture();
    const ui::Bitmap& backdrop = *w.s().imggameback->picture();
    // The cell's position is relative to the board, so the board's own place in the window, (740,
    // 260), is added for reading the screen. The backdrop is sampled below without that offset
    // because its picture starts where the board does.
    const int bx = 740 + cell.left(), by = 260 + cell.top();
    // Counts both kinds of pixel, as a picture without key-coloured pixels would otherwise pass
    // the loop with half of the rule untested.
    int keyed = 0, drawn = 0;
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x) {
            const ui::Rgb seen = w.pixel(bx + x, by + y);
            if (block.at(x, y) == block.keyColor()) {
                ++keyed;
                ASSERT_EQ(seen, backdrop.at(cell.left() + x, cell.top() + y)) << x << "," << y;
            } else {
                ++drawn;
                ASSERT_EQ(seen, block.at(x, y));
            }
        }
    EXPECT_GT(keyed, 0) << "the block picture has key-coloured corners";
    EXPECT_GT(drawn, 0);
}

TEST(ScenePixels, NearBlackKeyKeepsThePureBlackPixelsOfTheScarePicture) {
    GameWindow w;
    // On a black window a keyed pixel and a drawn black one would look the same; white tells them
    // apart.
    w.form().setColor(ui::color::White);  // as in a lightning flash
    ui::Image& scare = *w.s().imghorror5;
    scare.setPosition(0, 0);
    scare.show();
    w.s().PanelIntro->hide();
    w.s().Imageback->hide();  // nothing between the picture and the window
    const ui::Bitmap& pic = *scare.picture();
    // The key is one step away from black, so a pixel of 0 must be painted while (1, 1, 1) lets
    // the white window through.
    ASSERT_EQ(pic.keyColor(), ui::rgb(1, 1, 1));
    int pureBlack = 0, keyed = 0;
    for (int y = 0; y < pic.height; ++y)
        for (int x = 0; x < pic.width; ++x) {
            const ui::Rgb p = pic.at(x, y);
            if (p == 0) {
                ++pureBlack;
                ASSERT_EQ(w.pixel(x, y), 0u);
            } else if (p == pic.keyColor()) {
                ++keyed;
                ASSERT_EQ(w.pixel(x, y), ui::color::White);
            }
        }
    EXPECT_GT(pureBlack, 0);
    EXPECT_GT(keyed, 0);
}

TEST(ScenePixels, ScarePicturesShowOnlyThroughTheBackgroundsBlack) {
    GameWindow w;
    w.s().PanelIntro->hide();
    ui::Image& scare = *w.s().imghorror1;
    // With both top-left corners together, the same (x, y) indexes the scare picture and the
    // background.
    scare.setPosition(320, 156);  // right over the background's top-left corner
    scare.show();
    const ui::Bitmap& back = *w.s().Imageback->picture();
    const ui::Bitmap& pic = *scare.picture();
    int through = 0, covered = 0;
    // Above the score and level labels, which lie on top of the background.
    for (int y = 0; y < 180; y += 3)
        for (int x = 0; x < pic.width; x += 3) {
            // Where the scare picture is itself transparent, the result depends on what lies
            // beneath it, so those pixels prove nothing here.
            if (pic.at(x, y) == pic.keyColor()) continue;
            const ui::Rgb seen = w.pixel(320 + x, 156 + y);
            if (back.at(x, y) == back.keyColor()) {
                ++through;
                ASSERT_EQ(seen, pic.at(x, y));
            } else {
                ++covered;
                ASSERT_EQ(seen, back.at(x, y));
            }
        }
    EXPECT_GT(through, 0);
    EXPECT_GT(covered, 0);
}

TEST(Scene, ComponentsAreReachableByNameInCreationOrder) {
    GameWindow w;
    for (const char* name : {"PanelSpel", "Image1", "Image616", "f5", "b0", "b11", "VisaPoint", "HighList",
                             "Label21", "Buttonok", "Imagehstor", "imgcloudbonus", "s5"})
        EXPECT_NE(w.form().find(name), nullptr) << name;
    // Children are listed in creation order, so this also pins which panel lies over which.
    std::vector<std::string> panels;
    for (const auto& c : w.form().children())
        if (c->windowed()) panels.push_back(c->name());
    // The scene's panels (the next piece's plaque beneath all the others),
    // then the sound notice, the options screen and the help page the window
    // adds over them.
    EXPECT_EQ(panels, (std::vector<std::string>{"PanelNext", "PanelSpel", "PanelFakta", "PanelIntro", "HighPanel",
                                                "panelbilder", "Panelhstor", "SoundNotice", "OptionsPanel",
                                                "HelpPanel"}));
    // The first child lies beneath all the others.
    EXPECT_EQ(w.form().children().front()->name(), "imghorror5");
    EXPECT_EQ(w.s().HighList->items()[6], ".............");
}

}  // namespace
