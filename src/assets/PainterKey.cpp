// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#include "assets/PainterKey.h"

#include "painter_key.h"

namespace assets {

std::string_view painterKey() { return ND_PAINTER_KEY; }

}  // namespace assets
