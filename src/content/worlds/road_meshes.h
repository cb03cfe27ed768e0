#pragma once

#include "content/worlds/scenery.h"

namespace content {

/// Heights above a road's centre line, where wheels and feet are. The kerb is split evenly about it, so it needs no
/// collider and can never snag.
inline constexpr float asphalt_level = -0.04f, pavement_level = 0.04f;
/// Land beside a road must stay below this.
inline constexpr float verge_level = -0.08f;

/// Streets with their kerbs, pavements, markings and crossings; driveways; footpaths. All follow the junctions'
/// heights.
void lay_roads(SceneryBuilder& builder);

/// A painted line on a level surface.
void paint_line(SceneryBuilder& builder, Vec3 from, Vec3 to, float width, Color color);

}  // namespace content
