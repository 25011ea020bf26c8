// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#pragma once
// Registers the embedded font files under the face names the scene uses.

#include "ui/TextRenderer.h"

namespace app {

void registerFonts(ui::TextRenderer& text);

}  // namespace app
