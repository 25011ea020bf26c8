#pragma once
// The number a label shows: the score in Point, the level in LevelText.

#include <cstdint>

#include "ui/Label.h"

namespace score {

// A caption that is no number is a failure (ui::Error) of the handler that reads it.
std::int32_t captionNumber(const ui::Label& label);

}  // namespace score
