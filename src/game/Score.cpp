// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#include "game/Score.h"

#include <charconv>

#include "ui/Error.h"

namespace game {

// Does its arithmetic on label text. addScore and raiseLevel read through captionNumber before
// they write, so a caption that fails to parse throws and leaves the label unchanged.
std::int64_t captionNumber(const ui::Label& label) {
    const std::string& text = label.caption();
    std::int64_t value = 0;
    const char* first = text.data();
    const char* last = first + text.size();
    // std::from_chars accepts a minus sign but no leading plus, so one plus is skipped.
    if (first != last && *first == '+') ++first;
    const auto [end, error] = std::from_chars(first, last, value);
    // The number must fill the caption: "12a" stops at the a and is refused, as are an empty text
    // and a value beyond 64 bits.
    if (first == last || error != std::errc() || end != last)
        throw ui::Error("'" + text + "' is not a valid integer value");
    return value;
}

std::int64_t score(const scene::Scene& s) { return captionNumber(*s.Point); }
std::int64_t level(const scene::Scene& s) { return captionNumber(*s.LevelText); }

void addScore(scene::Scene& s, std::int64_t points) { s.Point->setCaption(std::to_string(score(s) + points)); }

void raiseLevel(scene::Scene& s) { s.LevelText->setCaption(std::to_string(level(s) + 1)); }

void StartScorePopup(scene::Scene& s, const std::string& text, int left, int top) {
    s.VisaPoint->setCaption(text);
    s.VisaPoint->setFontSize(20);
    s.VisaPoint->setPosition(left, top);
    s.Imagesplat->setPosition(s.VisaPoint->left(), s.VisaPoint->top() + 20);
    s.TimerScore->setEnabled(true);
}

}  // namespace game
