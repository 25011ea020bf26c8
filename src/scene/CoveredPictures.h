// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#pragma once
// The large backdrops let go of their pixels while something opaque covers
// them whole: the compositor does not draw what lies beneath it, and the
// next draw after it goes unpacks them again (ui::Bitmap::drop).

#include "scene/Scene.h"

namespace scene {

// The scene's and the board's backdrops that `cover` hides whole.
void dropPicturesCoveredBy(Scene& s, const ui::Control& cover);

}  // namespace scene
