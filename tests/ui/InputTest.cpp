// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Fixture.h"
#include "ui/Button.h"
#include "ui/Edit.h"
#include "ui/Image.h"
#include "ui/Keys.h"
#include "ui/Label.h"
#include "ui/Panel.h"

namespace {

using uitest::Window;

// Sends mouse, key and text events through the headless loop and checks which control gets them.
// This fixture fills the window with a panel holding two overlapping pictures, and each click adds
// the receiver's name to clicks, so a test compares the whole order at once. The pointers are null
// until SetUp has run. The focus and edit tests build windows of their own and follow the keys
// between a focused control and the form.
struct Routing : ::testing::Test {
    Window w;
    std::vector<std::string> clicks;
    ui::Panel* panel = nullptr;
    ui::Image* spot = nullptr;
    ui::Image* under = nullptr;

    void SetUp() override {
        panel = &w.form.add<ui::Panel>("panel");
        panel->setBounds(0, 0, 200, 100);
        panel->setCursor(ui::Cursor::Cross);
        // No cursor is set on this picture; the cursor test relies on that to see the panel's
        // Cross at (5, 5).
        under = &panel->add<ui::Image>("under");
        under->setBounds(0, 0, 100, 100);
        spot = &panel->add<ui::Image>("spot");  // no picture, yet it takes the mouse
        spot->setBounds(20, 20, 30, 30);
        spot->setCursor(ui::Cursor::Hand);
        // Capturing i by value gives each handler its own picture, even after the loop has ended.
        for (ui::Image* i : {under, spot}) i->onClick = [this, i] { clicks.push_back(i->name()); };
        w.start();
    }
};

TEST_F(Routing, TopmostVisibleEnabledPictureTakesTheClick) {
    w.click(25, 25);
    w.click(5, 5);
    w.click(150, 50);  // only the panel: nobody
    EXPECT_EQ(clicks, (std::vector<std::string>{"spot", "under"}));
}

TEST_F(Routing, HiddenOrDisabledPicturesLetTheClickThrough) {
    spot->setEnabled(false);
    w.click(25, 25);
    // Enabled again before it is hidden, so the second click tests hiding alone.
    spot->setEnabled(true);
    spot->hide();
    w.click(25, 25);
    EXPECT_EQ(clicks, (std::vector<std::string>{"under", "under"}));
}

TEST_F(Routing, DefaultCursorIsTheContainingWindowsCursor) {
    w.move(25, 25);
    EXPECT_EQ(w.frontEnd.cursor(), ui::Cursor::Hand);
    w.move(5, 5);
    EXPECT_EQ(w.frontEnd.cursor(), ui::Cursor::Cross);
}

TEST(Focus, ReturnsToTheWindowWhenTheFocusedControlGoesAway) {
    Window w;
    std::vector<int> formKeys;
    w.form.onKeyDown = [&](int k) { formKeys.push_back(k); };
    auto& box = w.form.add<ui::Panel>("box");
    box.setBounds(0, 0, 100, 100);
    auto& ok = box.add<ui::Button>("ok");
    ok.setBounds(10, 10, 50, 20);
    int okClicks = 0;
    ok.onClick = [&] { ++okClicks; };
    auto& edit = box.add<ui::Edit>("edit");
    edit.setBounds(10, 40, 80, 20);
    w.start();

    w.form.setFocus(&ok);
    w.key(ui::vk::Return);
    w.key(ui::vk::Space);
    EXPECT_EQ(okClicks, 2);
    EXPECT_TRUE(formKeys.empty()) << "the window's keys wait while a control has the focus";

    box.hide();  // the parent goes: so does the focus
    // The focus is gone as soon as hide() returns, without a turn of the loop.
    EXPECT_EQ(w.form.focused(), nullptr);
    w.key(ui::vk::F1);
    box.show();
    w.form.setFocus(&edit);
    edit.setEnabled(false);
    EXPECT_EQ(w.form.focused(), nullptr);
    w.key(ui::vk::F2);
    EXPECT_EQ(formKeys, (std::vector<int>{ui::vk::F1, ui::vk::F2}));
}

TEST(Edit, TakingTheFocusSelectsAllSoTypingReplacesIt) {
    Window w;
    auto& edit = w.form.add<ui::Edit>("edit");
    edit.setBounds(0, 0, 100, 20);
    edit.setText("YourName");
    std::vector<int> seen;
    edit.onKeyDown = [&](int& k) { seen.push_back(k); };
    w.start();
    w.form.setFocus(&edit);
    ui::Event t;
    t.type = ui::Event::Type::TextInput;
    t.text = "Zo\xc3\xab\r\n\x01\xe2\x82\xac!";  // e-diaeresis stays, the euro sign and controls do not
    w.frontEnd.queueNow(t);
    w.advance(0);
    // The text is held one byte a character: the two UTF-8 bytes c3 ab become eb. YourName is gone
    // because it was all selected.
    EXPECT_EQ(edit.text(), "Zo\xeb!");
    // Back removes the exclamation mark, Left steps before the eb, and Delete removes it, leaving
    // Zo.
    w.key(ui::vk::Back);
    w.key(ui::vk::Left);
    w.key(ui::vk::Delete);
    EXPECT_EQ(edit.text(), "Zo");
    EXPECT_EQ(seen, (std::vector<int>{ui::vk::Back, ui::vk::Left, ui::vk::Delete}));
}

}  // namespace
