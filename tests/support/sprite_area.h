#pragma once

#include "engine/ui/sprite.h"

namespace playtest {

/// Where a sprite lies in the interface's plane.
inline engine::Rect area_of(const engine::Sprite& sprite) {
  const engine::Vec2 extent = sprite.size * glm::abs(engine::Vec2{sprite.object().scale()});
  const engine::Vec2 low = engine::Vec2{sprite.object().position()} - extent / 2.f;
  return {low.x, low.y, extent.x, extent.y};
}

}  // namespace playtest
