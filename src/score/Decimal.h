#pragma once
// Decimal numbers as the game writes them: an optional sign and digits, no
// padding, within the signed 32-bit range.

#include <cstdint>
#include <optional>
#include <string_view>

#include "ui/Label.h"

namespace score {

std::optional<std::int32_t> parseDecimal(std::string_view text);

// The number a label shows (the score in Point, the level in LevelText);
// a caption that is no number is a failure of the handler that reads it.
std::int32_t captionNumber(const ui::Label& label);

}  // namespace score
