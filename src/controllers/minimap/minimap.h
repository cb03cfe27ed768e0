#pragma once

#include <vector>

#include "engine/ui/widget.h"

namespace controllers {
using namespace engine;

/// Shows its object on minimaps while it is live.
class MapIcon final : public Component, public Listed<MapIcon> {
 public:
  MapIcon(char32_t icon, Color color, float size) : Listed(this), icon(icon), color(color), size(size) {}

  char32_t icon;  ///< 0 for a plain dot.
  Color color;
  float size;                 ///< In the minimap's units.
  bool stays_on_rim = false;  ///< When it is out of range.
};

struct MinimapSettings {
  float diameter = 2.9f;  ///< In plane units.
  float range = 85;       ///< Metres from the centre to the rim.
  char32_t own_icon = 0;  ///< Of the target, pointing up.
  Color own_color{}, route_color{};
};

/// A round map about its target, turned so that the way the target faces is up.
class Minimap final : public Widget {
 public:
  /// `picture` shows the ground (x, z) of `extent`, which is square.
  Minimap(TexturePtr picture, const Rect& extent, const MinimapSettings& settings)
      : settings(settings), picture_(std::move(picture)), extent_(extent) {}

  void paint(Painter& painter) const override;

  MinimapSettings settings;
  ObjectRef target;
  /// World points of a way to show.
  std::vector<Vec3> route;

 private:
  TexturePtr picture_;
  Rect extent_;
};

}  // namespace controllers
