#pragma once
// The embedded pictures, gathered for the scene.

#include "scene/Scene.h"

namespace app {

scene::Pictures scenePictures();

}  // namespace app
