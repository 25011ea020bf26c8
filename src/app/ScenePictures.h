// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#pragma once
// The embedded pictures, gathered for the scene.

#include "assets/Pictures.h"
#include "scene/Scene.h"

namespace app {

scene::Pictures scenePictures();

// The place of picture `id` among the scene's pictures (every picture
// but the window's icon, which has a place of its own).
ui::Picture& scenePicture(scene::Pictures& pictures, assets::Pic id);
const ui::Picture& scenePicture(const scene::Pictures& pictures, assets::Pic id);

}  // namespace app
