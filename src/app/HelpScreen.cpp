// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#include "app/HelpScreen.h"

#include <algorithm>
#include <string>

#include "app/KeyNames.h"
#include "app/ScreenLook.h"
#include "ui/Image.h"
#include "ui/Keys.h"

namespace app {

namespace {
namespace vk = ui::vk;

// Pixels inside the framed panel: the left edges of the two columns, and the top they share.
constexpr int kLeftX = 26;
constexpr int kRightX = 452;
constexpr int kTop = 96;
constexpr int kLine = 22;
// Room for a picture and two lines of text: the second line starts 20 below the first and is 22
// high, so it ends at 42 and leaves a gap of 8.
constexpr int kBlockLine = 50;

// The picture is a pointer to a member of Scene, so the table can be a constant that needs no
// scene; the constructor applies it to the scene it is given.
struct Block {
    ui::Image* scene::Scene::*picture;
    int index;  // into b[] when picture is null
    const char* name;
    const char* what;
};

// The cloud bonus and what it does to each kind of block.
const Block kBlocks[] = {
    {nullptr, 0, "Cloud bonus", "three drops that eat what they land on. It opens each game and follows each cleared row."},
    {nullptr, 1, "Plain block", "the cloud bonus eats it for 50 points."},
    {&scene::Scene::ImgS, 0, "Stone", "the cloud bonus cannot eat it."},
    {&scene::Scene::ImgC, 0, "Chequered block", "the cloud bonus landing on it turns its whole row to stone."},
    {&scene::Scene::ImgB, 0, "Ball", "the cloud bonus eats it for 500 points."},
    {&scene::Scene::IMGHV, 0, "Wanderer", "it wanders sideways through the heap; the cloud bonus eats it for 100 points."},
};

// The points are plain text, not taken from the game's rules, and must be changed together with
// them.
const char* const kScoring[] = {
    "A piece that locks: the level + 3 points.",
    "A full row clears and raises the level by one: the new level + 100 points.",
    "The cloud bonus: 50 for a plain block, 100 for a wanderer, 500 for a ball.",
};

// The play aids, chosen in the options.
const char* const kAids[] = {
    "Next piece: a plaque right of the board shows the piece to come.    Ghost piece: a faint outline where the "
    "piece would land.",
    "Starting level: a new game starts at that level and speed.    Game-over pause: the final board and the game's "
    "statistics for 1.5 s.",
};

const char* const kKeptKeys[] = {
    "F1 New game    F2 High scores    F3 Options    H Help",
    "Esc Exit on the menu    M Sound on or off    - and + Volume",
    "F11 or Alt+Enter Fullscreen or a window",
};

// Long words split in two lines of about `width` characters.
std::pair<std::string, std::string> twoLines(const std::string& text, std::size_t width) {
    // The cut is the last space at or before position width, so the first line has at most width
    // characters: "plain block" with width 5 gives "plain" and "block". The second part is not
    // split again, however long it is.
    if (text.size() <= width) return {text, {}};
    std::size_t cut = text.rfind(' ', width);
    if (cut == std::string::npos) cut = width;
    return {text.substr(0, cut), text.substr(cut + 1)};
}
}  // namespace

// Builds every control once. The key lines stay empty until open fills them, since the bindings
// are not known here.
HelpScreen::HelpScreen(ui::Form& form, const scene::Scene& s) : form_(form) {
    ui::Panel& inner = look::framedPanel(form_, "HelpPanel");
    // The text lies in the inner panel, but the outer one is kept: hiding, showing or centring it
    // takes the inner one along.
    panel_ = static_cast<ui::Panel*>(inner.parent());
    // Numbers the controls so that their names differ; the lambda holds it by reference and raises
    // it with each line.
    int n = 0;
    const auto line = [&](ui::Control& parent, int x, int y, int w, const std::string& text, const ui::Font& font) {
        ui::Label& l = look::text(parent, "HelpLine" + std::to_string(n++), x, y, w, kLine, font, text);
        // What is made through this lambda appears in lines(); the title and the Close entry are
        // made directly and do not.
        lines_.push_back(&l);
        return &l;
    };
    look::text(inner, "HelpTitle", 0, 6, inner.width(), 64, look::title(), "Help", ui::TextAlign::Center);

    // The keys, as bound (filled in by open), then the ones the game keeps.
    int y = kTop;
    line(inner, kLeftX, y, 400, "Keys (keyboard / pad)", look::words(13, look::Dim));
    y += kLine + 4;
    // One line for each action, in order: open relies on keyLines_[i] belonging to Actions[i].
    for (int i = 0; i < ActionCount; ++i, y += kLine) keyLines_.push_back(line(inner, kLeftX, y, 410, "", look::words(13)));
    y += 8;
    for (const char* k : kKeptKeys) {
        line(inner, kLeftX, y, 410, k, look::words(11));
        y += kLine;
    }
    line(inner, kLeftX, y, 410, "The keys and buttons can be changed in the options (F3).", look::words(11, look::Dim));

    // The special blocks, each with its picture.
    y = kTop;
    line(inner, kRightX, y, 500, "Special blocks", look::words(13, look::Dim));
    y += kLine + 4;
    for (const Block& b : kBlocks) {
        // The names stay unique although n is not raised here, because at least one line follows
        // for each block and raises it.
        ui::Image& pic = inner.add<ui::Image>("HelpBlock" + std::to_string(n));
        // Taken from the scene's own images, so the page shows the blocks as the game has them.
        const ui::Image* source = b.picture ? s.*b.picture : s.b[static_cast<std::size_t>(b.index)];
        pic.setPicture(source->picture());
        pic.setTransparent(true);
        pic.setBounds(kRightX, y + 4, 20, 20);
        // The name and the colon count towards the 58 characters.
        const auto [first, second] = twoLines(std::string(b.name) + ": " + b.what, 58);
        line(inner, kRightX + 32, y, 500, first, look::words(12));
        if (!second.empty()) line(inner, kRightX + 32, y + kLine - 2, 500, second, look::words(12));
        // The step is the same for one line or two, which keeps the blocks evenly spaced.
        y += kBlockLine;
    }

    // The scoring, in three lines.
    y = std::max(y, kTop + 12 * kLine) + 6;
    // With six blocks the right column ends at 122 + 6 * 50 = 422, which is more than 96 + 12 * 22
    // = 360, so this heading is at 428. The left column's real end is not measured: check it when
    // adding key lines.
    line(inner, kLeftX, y, 600, "Scoring", look::words(13, look::Dim));
    y += kLine + 4;
    for (const char* l : kScoring) {
        line(inner, kLeftX, y, inner.width() - 2 * kLeftX, l, look::words(12));
        y += kLine;
    }

    // The play aids, in two lines.
    y += 6;
    line(inner, kLeftX, y, 600, "Play aids (in the options)", look::words(13, look::Dim));
    y += kLine + 4;
    for (const char* l : kAids) {
        line(inner, kLeftX, y, inner.width() - 2 * kLeftX, l, look::words(12));
        y += kLine;
    }

    // The page's one entry, focused.
    ui::Panel& bar = inner.add<ui::Panel>("HelpCloseBar");
    bar.setColor(look::FocusBar);
    bar.setBounds(inner.width() / 2 - 110, inner.height() - 52, 220, 30);
    // The label fills the bar, so a click anywhere on the bar closes the page.
    close_ = &look::text(bar, "HelpClose", 0, 0, 220, 30, look::words(14, ui::rgb(255, 255, 255)), "Close (Esc)",
                         ui::TextAlign::Center);
    close_->setCursor(ui::Cursor::Hand);
    // Holds this, so the HelpScreen must stay at its address for as long as the label can be
    // clicked.
    close_->onClick = [this] { close(); };
}

void HelpScreen::place() {
    look::centre(*panel_, form_);
}

// Writes the key lines anew at each opening, so changes made in the options show up.
void HelpScreen::open(const KeyBindings& bindings) {
    for (std::size_t i = 0; i < keyLines_.size(); ++i) {
        const Action a = Actions[i];
        std::string pad;
        // Several buttons for one action are joined with " or "; an action without one shows
        // "none".
        for (ui::PadButton b : bindings.pad(a)) pad += (pad.empty() ? "" : " or ") + padButtonLabel(b);
        keyLines_[i]->setCaption(actionLabel(a) + ": " + keyName(bindings.key(a)) + " / " + (pad.empty() ? "none" : pad));
    }
    place();
    panel_->show();
}

void HelpScreen::close() {
    panel_->hide();
    // Called after hiding, so the listener finds the page already closed. It may be unset, and
    // calling an empty function would throw.
    if (onClosed) onClosed();
}

// False tells the caller that the key was not used here.
bool HelpScreen::key(int key) {
    switch (key) {
    case vk::Escape:
    case vk::Return:
    case vk::Space:
    case vk::H: close(); return true;
    default: return false;
    }
}

// Other buttons do nothing but still count as used, so none of them reaches what lies under the
// page.
bool HelpScreen::padButton(ui::PadButton button) {
    if (button == ui::PadButton::A || button == ui::PadButton::B || button == ui::PadButton::Back) close();
    return true;
}

// In the order they were made, whether or not the page is showing.
std::vector<std::string> HelpScreen::lines() const {
    std::vector<std::string> out;
    for (const ui::Label* l : lines_) out.push_back(l->caption());
    return out;
}

}  // namespace app
