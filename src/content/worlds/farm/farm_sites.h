#pragma once

#include "content/art/palette.h"
#include "content/worlds/farm/farm_plan.h"
#include "content/worlds/road_meshes.h"

/// Where the Farm's landmarks stand, and the steps that build its scenery.
namespace content::farm {

namespace site {

constexpr Pose at(float x, float z, float heading = north) { return {{x, 0, z}, heading}; }

inline constexpr Pose windmill = at(-40, 185, south);
inline constexpr Pose water_mill = at(-25, -6, south);
inline constexpr Pose brook_barn = at(-145, 30, east), brook_house = at(-118, 44, south);
inline constexpr Pose hill_barn = at(-150, 180, east), hill_house = at(-125, 182, south);
inline constexpr Pose meadow_barn = at(-75, -80, south), meadow_house = at(-50, -90, west);
inline constexpr Pose crane = at(-12, -172);
inline constexpr Pose building_crane = at(110, -150);

}  // namespace site

enum class Crop { wheat, corn, cabbage, pumpkin, sunflower, hay, pasture };

struct Field {
  Rect ground;
  Crop crop;
};

/// Each keeps clear of the lanes, the river and the farmyards.
inline constexpr Field fields[] = {
    {{26, -112, 98, 65}, Crop::wheat},     {{-36, -112, 50, 50}, Crop::corn}, {{137, -112, 56, 58}, Crop::pasture},
    {{-193, -112, 86, 44}, Crop::pasture}, {{26, 8, 98, 24}, Crop::cabbage},  {{142, 8, 51, 24}, Crop::pumpkin},
    {{-92, -12, 54, 54}, Crop::sunflower}, {{-193, -22, 40, 70}, Crop::hay},  {{-35, 107, 48, 60}, Crop::wheat},
};

struct Orchard {
  Rect ground;
  Color fruit;
};

inline constexpr Orchard orchards[] = {
    {{-193, 55, 86, 38}, palette::red},
    {{-92, 50, 80, 42}, palette::purple},
    {{-193, 107, 60, 45}, blend(palette::red, palette::pink, 0.3f)},
    {{-93, 107, 50, 50}, blend(palette::yellow, palette::green, 0.45f)},
};

/// The land height that the scenery stands on, just below the lanes.
float land_height(Vec2 point);

/// In this order: each takes only land that the earlier ones have left.
void build_river(SceneryBuilder& builder);
void build_works(SceneryBuilder& builder);
void build_village(SceneryBuilder& builder);
void sign_places(SceneryBuilder& builder);
void build_farmsteads(SceneryBuilder& builder);
void build_orchards(SceneryBuilder& builder);
void build_fields(SceneryBuilder& builder);
/// Centre lines, verges with flowers, hedgerows and walls, milestones and fingerposts along the country lanes.
void dress_lanes(SceneryBuilder& builder);
void build_edges(SceneryBuilder& builder);
void build_land(SceneryBuilder& builder);

/// What wheels roll on: the fields, the lanes and the river bed, as one mesh.
MeshPtr ground_mesh();
void add_moving_props(Object& root);

}  // namespace content::farm
