#pragma once

#include <array>

#include "engine/render/sky.h"

namespace content {
using namespace engine;

/// A clear day, a rainy day, a clear night and a rainy night: the order of daynightrain::skyboxes.
const std::array<Sky, 4>& skies();

/// Adds the "Sun" and the "Sky" of a clear day.
void add_daylight(Object& root);
/// Adds a shower that keeps in front of whichever camera is seen. It is inactive; it rains while it is active.
Object& add_rain(Object& parent);

}  // namespace content
