// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#pragma once
// Paints any picture of the scene by its id.

#include "assets/Pictures.h"
#include "assets/paint/RowSink.h"

namespace paint {

ui::Bitmap paintPicture(assets::Pic id);
// The picture painted at scale s, ui::scaledLength(w, s) x
// ui::scaledLength(h, s) pixels for a w x h picture; at s = 1 the very
// pixels of paintPicture(id).
ui::Bitmap paintPicture(assets::Pic id, double s);
// The same picture's rows into a sink, top to bottom: the large pictures a
// band at a time as they are painted, so that they are never held whole.
void paintPicture(assets::Pic id, double s, RowSink& to);

}  // namespace paint
