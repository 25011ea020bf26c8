// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#include "score/Caption.h"

#include <string>

#include "score/Decimal.h"
#include "ui/Error.h"

namespace score {

std::int32_t captionNumber(const ui::Label& label) {
    if (const auto v = parseDecimal(label.caption())) return *v;
    throw ui::Error("'" + label.caption() + "' is not a valid number");
}

}  // namespace score
