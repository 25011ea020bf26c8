// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include <filesystem>

#include "../app/GameWindow.h"
#include "../app/ScratchDirectory.h"
#include "ui/Colors.h"

namespace {

using scoretest::readBytes;

// A game window in a working directory of its own. Game over is reached the
// way the game reaches it: a started game, its timer stopped, its captions
// showing the result, then EndGame.
struct Panel : ::testing::Test {
    // Declared before the window so that it is built first and destroyed last: the window starts
    // inside the scratch directory and is gone before the directory is.
    scoretest::ScratchDirectory dir;
    // Held by pointer so that a test can put a new window in its place, which stands for a restart
    // of the game in the same directory.
    std::unique_ptr<apptest::GameWindow> w = std::make_unique<apptest::GameWindow>();
    std::vector<std::string> shown;

    // The random fallback and the message hook belong to one window, so a test that replaces w
    // calls SetUp again by hand. The texts collected in shown are kept across such a call.
    void SetUp() override {
        w->random.setFallback(0);  // the ambience draws while we wait
        w->app.onMessageShown = [this](const std::string& t) { shown.push_back(t); };
    }
    scene::Scene& s() { return w->s(); }
    // Ends a game with the given result. The level and points are passed through the captions, so
    // these must be set before EndGame.
    void gameOver(int level, int points) {
        w->startEmptyGame();
        s().TimerSpel->setEnabled(false);
        s().LevelText->setCaption(std::to_string(level));
        s().Point->setCaption(std::to_string(points));
        // Reading the cues also empties them. What a test reads after gameOver is therefore what
        // EndGame itself played, without the sounds of the game's start.
        w->cues();
        w->main->EndGame();
    }
    std::vector<std::string> fileLines() {
        const std::string text = readBytes("highscr.qwe");
        std::vector<std::string> lines;
        for (std::size_t at = 0; at < text.size();) {
            const std::size_t end = text.find("\r\n", at);
            // Text after the last CRLF is dropped, so a final line counts only if it was ended
            // properly.
            if (end == std::string::npos) break;
            lines.push_back(text.substr(at, end - at));
            at = end + 2;
        }
        return lines;
    }
    // True while the player still owes a name: the field takes text, and OK and the menu's High
    // and Quit are out of reach.
    bool nameEntryPending() {
        return !s().PanelOK->visible() && s().Hightext->enabled() && !s().ImageHigh->enabled() &&
               !s().ImageQuit->enabled();
    }
    // The state after the name is entered, whether or not the save worked. The focus on OK matters
    // to the tests, since their next Return is meant to press it.
    void expectEntryLeft() {
        EXPECT_TRUE(s().PanelOK->visible());
        EXPECT_TRUE(s().Buttonok->enabled());
        EXPECT_EQ(w->form().focused(), s().Buttonok);
        EXPECT_TRUE(s().ImageStart->enabled());
        EXPECT_TRUE(s().ImageHigh->enabled());
        EXPECT_TRUE(s().ImageQuit->enabled());
        EXPECT_EQ(s().Hightext->text(), "");
        EXPECT_FALSE(s().Hightext->enabled());
    }
};

TEST_F(Panel, FirstGameKeepingTheOfferedNameWritesTheFileByteForByte) {
    gameOver(3, 450);
    EXPECT_EQ(w->cues(), (std::vector<std::string>{"replay HighScoreSting"}));
    EXPECT_TRUE(s().HighPanel->visible());
    EXPECT_EQ(s().TimerSpel->interval(), 1000);
    EXPECT_TRUE(nameEntryPending());
    EXPECT_EQ(w->form().focused(), s().Hightext);
    EXPECT_EQ(s().Hightext->text(), "YourName");
    EXPECT_EQ(s().Hightext->selLength(), 8) << "typing replaces the whole offered name";

    w->key(ui::vk::Return);
    // The new result takes first place and pushes the built-in rows down one: eight pairs of level
    // 1 with 0 points remain and the ninth falls off. The display lines below move the same way,
    // so only the first eight stored ones are expected.
    std::string want = "3\r\n450\r\n";
    for (int i = 0; i < 8; ++i) want += "1\r\n0\r\n";
    want += "3 L     450 P YourName\r\n";
    for (int i = 0; i < 8; ++i) want += std::string(scene::StoredHighListLines[static_cast<std::size_t>(i)]) + "\r\n";
    EXPECT_EQ(readBytes("highscr.qwe"), want);
    EXPECT_FALSE(scoretest::exists("highscr.$$$"));
    expectEntryLeft();
    EXPECT_TRUE(shown.empty());
}

TEST_F(Panel, TheTypedNameIsStoredAsSingleByteText) {
    gameOver(2, 77);
    // The accented letter is two bytes in this source but one character in the field. A single
    // Back has to remove it whole; half of it left behind would show in the stored line, where it
    // is the one byte EB.
    w->type("Zoë");
    w->key(ui::vk::Back);
    w->type("ë");
    w->key(ui::vk::Return);
    EXPECT_EQ(s().HighList->items().front(), "2 L      77 P Zo\xeb");
    EXPECT_EQ(fileLines().at(18), "2 L      77 P Zo\xeb");
}

TEST_F(Panel, AnEmptyNameEndsTheLineWithP) {
    gameOver(1, 5);
    // The offered name is selected as a whole, so one Back empties the field.
    w->key(ui::vk::Back);
    w->key(ui::vk::Return);
    EXPECT_EQ(fileLines().at(18), "1 L   5 P ");
}

TEST_F(Panel, TheLastRowCountsItsPointsButNotItsLevel) {
    gameOver(3, 450);
    // The row scan of the final lock runs after EndGame.
    s().LevelText->setCaption("4");
    // The level was fixed when EndGame ran, so the caption's 4 comes too late. The points are
    // taken when the name is entered, so 554 replaces the earlier 450 in both the table and the
    // display line.
    s().Point->setCaption("554");
    w->key(ui::vk::Return);
    EXPECT_EQ(w->main->highScores().places[0].Level, 3);
    EXPECT_EQ(w->main->highScores().places[0].Points, 554);
    EXPECT_EQ(s().HighList->items().front(), "3 L     554 P YourName");
}

TEST_F(Panel, AResultThatEarnsNothingOffersOnlyOk) {
    gameOver(1, 0);  // level 1 with 0 points, no file
    EXPECT_EQ(w->cues(), (std::vector<std::string>{"replay TurnRattle"}));
    EXPECT_TRUE(s().HighPanel->visible());
    EXPECT_TRUE(s().PanelOK->visible());
    EXPECT_FALSE(s().Hightext->enabled());
    EXPECT_EQ(w->form().focused(), s().Buttonok);

    w->key(ui::vk::Return);  // OK: back to the title menu and its music
    EXPECT_FALSE(s().HighPanel->visible());
    EXPECT_TRUE(s().PanelIntro->visible());
    EXPECT_EQ(w->cues(), (std::vector<std::string>{"stop GameOverSting", "stop GameMusic", "play TitleMusic"}));
    EXPECT_FALSE(s().TimerSpel->enabled());
    EXPECT_EQ(s().TimerSpel->interval(), 1000);
    EXPECT_FALSE(s().TimerStartMusic->enabled());
    EXPECT_EQ(w->form().focused(), nullptr);
    EXPECT_FALSE(scoretest::exists("highscr.qwe"));
}

TEST_F(Panel, AResultEqualToPlaceNineEarnsNothing) {
    // Eighteen number lines without display lines, ending in place nine: level 2 with 100 points.
    // A tie does not displace it, while 101 points at the same level does.
    scoretest::writeBytes("highscr.qwe", "9\r\n9\r\n8\r\n8\r\n7\r\n7\r\n6\r\n6\r\n5\r\n5\r\n4\r\n4\r\n3\r\n3\r\n2\r\n2\r\n2\r\n100\r\n");
    // The table is read when a window starts, so the file has to be there before this one is made.
    w = std::make_unique<apptest::GameWindow>();
    SetUp();
    gameOver(2, 100);
    EXPECT_EQ(w->cues(), (std::vector<std::string>{"replay TurnRattle"}));
    w->key(ui::vk::Return);  // OK
    gameOver(2, 101);
    EXPECT_EQ(w->cues(), (std::vector<std::string>{"replay HighScoreSting"}));
}

TEST_F(Panel, StartIsRefusedUntilTheNameIsEnteredThenWorksAfterOk) {
    gameOver(5, 900);
    // Called directly, past the disabled image, so the click handler itself has to refuse.
    w->main->ImageStartClick();
    EXPECT_FALSE(s().PanelIntro->visible()) << "no game starts while the name is pending";
    EXPECT_TRUE(s().HighPanel->visible());
    w->type("Ann");
    w->key(ui::vk::Return);
    w->key(ui::vk::Return);  // OK
    EXPECT_TRUE(s().PanelIntro->visible());
    w->startEmptyGame();
    EXPECT_FALSE(s().PanelIntro->visible());
    EXPECT_FALSE(s().HighPanel->visible());
    EXPECT_TRUE(s().TimerSpel->enabled());
}

TEST_F(Panel, TheNewOrderShowsBeforeTheFileIsWritten) {
    // Made after the window started, so the start finds no file and raises no box; only the save
    // runs into the folder.
    std::filesystem::create_directory("highscr.qwe");  // the save fails: its box marks the moment
    gameOver(4, 120);
    // The list's rectangle cut to the height of one item, which is the first line.
    const ui::Rect row = [&] {
        ui::Rect r = s().HighList->windowRect();
        r.h = s().HighList->itemHeight();
        return r;
    }();
    const auto rowPixels = [&] {
        std::vector<ui::Rgb> px;
        for (int y = row.y; y < row.bottom(); ++y)
            for (int x = row.x; x < row.right(); ++x) px.push_back(w->app.framebuffer().pixel(x, y));
        return px;
    };
    w->app.paint();
    const std::vector<ui::Rgb> before = rowPixels();
    std::vector<ui::Rgb> atSave;
    // Takes the place of the hook from SetUp. It runs while the Return below is still being
    // handled, so it copies what the screen showed at the failed save.
    w->app.onMessageShown = [&](const std::string&) { atSave = rowPixels(); };
    // Queued before the Return that saves, because the error box holds up that call until a key
    // closes it.
    w->keyLater(ui::vk::Return, 500);
    w->key(ui::vk::Return);
    w->app.paint();
    ASSERT_FALSE(atSave.empty());
    // Two checks are needed: the row must differ from the old one, and it must already equal the
    // final one, so a half-updated line fails as well.
    EXPECT_NE(atSave, before);
    EXPECT_EQ(atSave, rowPixels()) << "the first line showed the new result when the save began";
}

TEST_F(Panel, ASaveThatFailsShowsTheErrorKeepsTheTableAndLeavesTheEntry) {
    // Nine places of level 1 with 100 points, so level 4 with 120 comes first.
    std::string old;
    for (int i = 0; i < 9; ++i) old += "1\r\n100\r\n";
    for (int i = 0; i < 9; ++i) old += "1 L     100 P Old\r\n";
    scoretest::writeBytes("highscr.qwe", old);
    w = std::make_unique<apptest::GameWindow>();
    SetUp();
    // Loaded whole; then the file is moved into a folder and a link to
    // where it was before takes its place, as a synced folder that went
    // away leaves it: nothing can be written there.
    std::filesystem::create_directory("moved");
    std::filesystem::rename("highscr.qwe", "moved/highscr.qwe");
    // The link's target lies in a folder that does not exist, which gives the "No such file or
    // directory" in the expected message.
    std::filesystem::create_symlink("gone/highscr.qwe", "highscr.qwe");
    gameOver(4, 120);
    w->type("Ann");
    w->keyLater(ui::vk::Return, 1000);  // the player closes the box
    w->key(ui::vk::Return);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0], "Cannot write highscr.qwe: No such file or directory.") << "the player's file, not a temporary";
    EXPECT_FALSE(w->app.modalOpen());
    EXPECT_EQ(readBytes("moved/highscr.qwe"), old);
    // The link has to survive too: a save that put a regular file in its place would cut the
    // player off from the real table.
    EXPECT_TRUE(std::filesystem::is_symlink("highscr.qwe"));
    // The result stays in memory although nothing reached the disk.
    EXPECT_EQ(w->main->highScores().places[0].Level, 4);
    EXPECT_EQ(w->main->highScores().places[0].Points, 120);
    EXPECT_EQ(s().HighList->items().front(), "4 L     120 P Ann");
    expectEntryLeft();

    w->key(ui::vk::Return);  // OK, then Start works
    w->startEmptyGame();
    EXPECT_FALSE(s().PanelIntro->visible());
}

TEST_F(Panel, EntriesReadBackAfterARestart) {
    gameOver(2, 300);
    w->type("Ann");
    w->key(ui::vk::Return);
    w->key(ui::vk::Return);
    gameOver(3, 40);
    w->type("Bo");
    w->key(ui::vk::Return);
    const auto places = w->main->highScores().places;
    // Kept for the comparison after the restart, when the window that held them no longer exists.
    const auto lines = s().HighList->items();

    // The new window is built before the old one is destroyed, so it can rely only on what the
    // save has already put on disk.
    w = std::make_unique<apptest::GameWindow>();
    SetUp();
    for (std::size_t i = 0; i < 9; ++i) {
        EXPECT_EQ(w->main->highScores().places[i].Level, places[i].Level);
        EXPECT_EQ(w->main->highScores().places[i].Points, places[i].Points);
    }
    EXPECT_EQ(s().HighList->items(), lines);
    // The level decides before the points: level 3 with 40 points stands above level 2 with 300.
    EXPECT_EQ(lines[0], "3 L      40 P Bo");
    EXPECT_EQ(lines[1], "2 L     300 P Ann");
    EXPECT_EQ(fileLines().size(), 27u);
}

TEST_F(Panel, HighOnTheMenuShowsTheTableAndOkReturnsToTheMenu) {
    // Planted text, to show that opening the panel clears the field.
    s().Hightext->setText("left over");
    w->key(ui::vk::F2);
    EXPECT_TRUE(s().HighPanel->visible());
    EXPECT_EQ(s().Hightext->text(), "");
    EXPECT_EQ(w->form().focused(), s().Buttonok);
    // Empties the cues, so that the check below sees only what OK causes.
    w->cues();
    w->key(ui::vk::Return);
    EXPECT_FALSE(s().HighPanel->visible());
    EXPECT_TRUE(s().PanelIntro->visible());
    EXPECT_TRUE(w->cues().empty()) << "the menu's music goes on untouched";
    // The menu keys work again at once.
    w->key(ui::vk::F2);
    EXPECT_TRUE(s().HighPanel->visible());
    w->main->ImageHighClick();
    EXPECT_FALSE(s().HighPanel->visible()) << "High again closes the panel";
    EXPECT_EQ(w->form().focused(), nullptr);
}

TEST_F(Panel, TheWhiteMarkRunsDownTheRanks) {
    // Gives the index of the white rank, or -1 if there is none, and checks on the way that no
    // second one is white and that the others are grey.
    const auto white = [&] {
        int found = -1;
        for (std::size_t i = 0; i < 9; ++i)
            if (s().ranks[i]->font().color == ui::color::White) {
                EXPECT_EQ(found, -1) << "one white rank only";
                found = static_cast<int>(i);
            } else {
                EXPECT_EQ(s().ranks[i]->font().color, ui::color::Grey);
            }
        return found;
    };
    std::vector<ui::Rect> stored;
    for (const ui::Label* rank : s().ranks) stored.push_back(rank->bounds());
    // The mark starts on the last rank, so the first step of 200 ms wraps it round to the first.
    EXPECT_EQ(white(), 8);
    w->advance(200);
    EXPECT_EQ(white(), 0);
    w->advance(200);
    EXPECT_EQ(white(), 1);
    // Eight steps from index 1 reach 9, which wraps to 0.
    w->advance(1600);
    EXPECT_EQ(white(), 0) << "a full cycle in 1.8 s";
    // Recolouring measures nothing: Label13 and Label14 are auto-sized, and
    // keep their stored 13 x 18 boxes all the same.
    for (std::size_t i = 0; i < 9; ++i) EXPECT_EQ(s().ranks[i]->bounds(), stored[i]) << "Label" << 13 + i;
    EXPECT_EQ(s().ranks[0]->bounds(), (ui::Rect{4, 1, 13, 18}));

    // The mark is on rank 0 here, so greying that label removes the only white one. Two more steps
    // do not bring it back: the mark's place is known from the colours alone.
    s().ranks[0]->setFontColor(ui::color::Grey);
    w->advance(400);
    EXPECT_EQ(white(), -1) << "without a white rank the mark is gone for good";
}

TEST_F(Panel, KeysHeldThroughTheLastDropLeaveTheOfferedNameSelected) {
    // End held from play, a d-pad direction held on a pad, and a letter
    // key held down: their repeats keep coming once the field has the focus.
    w->frontEnd.padButton(1, ui::PadButton::DpadLeft, true);
    w->advance(0);
    gameOver(3, 450);
    ASSERT_EQ(w->form().focused(), s().Hightext);
    for (int k : {ui::vk::End, ui::vk::Home, ui::vk::Left, ui::vk::Right, ui::vk::Back, ui::vk::Delete})
        w->frontEnd.heldKey(k);
    // Built by hand because it must carry the repeat flag: text from a key that was already down
    // is ignored, while freshly typed text would replace the selected name.
    ui::Event typed;
    typed.type = ui::Event::Type::TextInput;
    typed.text = "p";
    typed.key = 'P';
    typed.repeat = true;
    w->frontEnd.queueNow(typed);
    w->advance(1000);  // the pad's repeats too
    EXPECT_EQ(s().Hightext->text(), "YourName");
    EXPECT_EQ(s().Hightext->selStart(), 0);
    EXPECT_EQ(s().Hightext->selLength(), 8) << "still whole and selected";

    // A key pressed in the field works, and so do its own repeats.
    w->key(ui::vk::End);
    // End puts the caret at 8 and drops the selection, this Left moves it to 7, and the held
    // repeat to 6.
    w->key(ui::vk::Left);
    w->frontEnd.heldKey(ui::vk::Left);
    w->advance(0);
    EXPECT_EQ(s().Hightext->selStart(), 6);
    EXPECT_EQ(s().Hightext->selLength(), 0);
    w->frontEnd.padButton(1, ui::PadButton::DpadLeft, false);
    // Back to the front with nothing selected, so the typed letters go before the offered name
    // instead of replacing it.
    w->key(ui::vk::Home);
    w->type("Ghoul");
    w->key(ui::vk::Return);
    EXPECT_EQ(fileLines().at(18), "3 L     450 P GhoulYourName");
}

TEST_F(Panel, ANameHoldsAtMostTwentyCharacters) {
    gameOver(3, 450);
    w->type(std::string(30, 'x'));  // the offered name, selected, is replaced by what fits
    EXPECT_EQ(s().Hightext->text(), std::string(20, 'x'));
    w->advance(600);  // the arrows, the game's own keys, edit the field once it has had the focus a moment
    w->key(ui::vk::Home);
    w->key(ui::vk::Right);
    w->key(ui::vk::Right);
    w->key(ui::vk::Right);
    // The caret stands at 3, so three presses delete and the other seventeen find nothing before
    // it: 20 - 3 leaves 17.
    for (int i = 0; i < 20; ++i) w->key(ui::vk::Back);
    EXPECT_EQ(s().Hightext->text(), std::string(17, 'x'));
    // Three places are free, so "Bar" goes in at the front and the other twenty letters are
    // refused one by one.
    for (char c : std::string("Bartholomew the Undying")) w->type(std::string(1, c));  // one key at a time
    EXPECT_EQ(s().Hightext->text(), "Barxxxxxxxxxxxxxxxxx");
    w->key(ui::vk::End);
    w->type("!");
    EXPECT_EQ(s().Hightext->text(), "Barxxxxxxxxxxxxxxxxx") << "a full field refuses typing";
    // From the end, seventeen presses remove every x and leave "Bar". Of the twenty characters
    // typed next, seventeen fit.
    for (int i = 0; i < 17; ++i) w->key(ui::vk::Back);
    w->type("tholomew the Undying");  // a text of several characters is cut to what fits
    EXPECT_EQ(s().Hightext->text(), "Bartholomew the Undy");
    w->key(ui::vk::Return);
    EXPECT_EQ(fileLines().at(18), "3 L     450 P Bartholomew the Undy");
}

}  // namespace
