// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#pragma once
// Decimal numbers as the game writes them: an optional sign and digits, no
// padding, within the signed 32-bit range.

#include <cstdint>
#include <optional>
#include <string_view>

namespace score {

std::optional<std::int32_t> parseDecimal(std::string_view text);

}  // namespace score
