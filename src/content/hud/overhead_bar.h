#pragma once

#include "engine/scene/object.h"
#include "engine/ui/sprite.h"

namespace content::ui {
using namespace engine;

/// A health bar that floats `height` metres over `owner` (a car or a soldier) and always faces the camera: rounded,
/// on a dark back, green when full and turning red as it empties, and smaller the further it is. Drawn over the
/// scene behind the HUD, so that its own car never hides it. It is the Image on the first child of the owner's new
/// child "Canvas", full at first.
Image& add_overhead_bar(Object& owner, float height, float width = 2.4f);

}  // namespace content::ui
