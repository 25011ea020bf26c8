// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#include "score/Decimal.h"

#include <charconv>

namespace score {

std::optional<std::int32_t> parseDecimal(std::string_view text) {
    // std::from_chars takes a minus but no plus, so the plus is removed first; without the second
    // test "+-5" would pass as -5.
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        if (!text.empty() && text.front() == '-') return std::nullopt;
    }
    if (text.empty()) return std::nullopt;
    std::int32_t value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // Fails on overflow, as with 2147483648, and on leftovers, as in "12x".
    if (ec != std::errc() || ptr != end) return std::nullopt;
    return value;
}

}  // namespace score
