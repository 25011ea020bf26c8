// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#pragma once
// Paints any picture of the scene by its id.

#include "assets/Pictures.h"

namespace paint {

ui::Bitmap paintPicture(assets::Pic id);
// The picture painted at scale s, ui::scaledLength(w, s) x
// ui::scaledLength(h, s) pixels for a w x h picture; at s = 1 the very
// pixels of paintPicture(id).
ui::Bitmap paintPicture(assets::Pic id, double s);

}  // namespace paint
