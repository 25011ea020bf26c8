// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#pragma once
// The embedded pictures, gathered for the scene.

#include "scene/Scene.h"

namespace app {

scene::Pictures scenePictures();

}  // namespace app
