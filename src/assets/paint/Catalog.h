// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#pragma once
// Paints any picture of the scene by its id.

#include "assets/Pictures.h"

namespace paint {

ui::Bitmap paintPicture(assets::Pic id);

}  // namespace paint
